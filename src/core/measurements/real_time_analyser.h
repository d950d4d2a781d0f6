#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A real-time analyser: the power spectrum of frames of a fixed length (an FFT each, without a
// window: the application's pink noise repeats every frame), averaged, held at its peaks and
// summed into bands of a fraction of an octave from 20 Hz to 20 kHz. Where the FFT's bins are
// wider than a band, the bins themselves are the points, each read as the power a band there
// would hold, so that pink noise reads flat throughout. Levels are in dB against full scale: a
// full-scale sine reads 0 dB.
class RealTimeAnalyser {
public:
    enum class Averaging { exponential, untilStopped };
    struct Point {
        double frequency;
        double level;  // dB
    };
    static constexpr double lowest = 20;
    static constexpr double highest = 20000;
    // How many frames the exponential average mostly remembers.
    static constexpr double exponentialFrames = 8;

    RealTimeAnalyser(std::size_t length, double sampleRate);

    std::size_t length() const { return _length; }
    // 3, 6, 12, 24 or 48 bands an octave.
    void setBandsPerOctave(int bands);
    int bandsPerOctave() const { return _bandsPerOctave; }
    void setAveraging(Averaging averaging);
    Averaging averaging() const { return _averaging; }

    // One frame of `length()` samples; a frame of another length is left out.
    void add(std::span<const double> frame);
    // Forgets the frames seen, the average and the peaks.
    void reset();
    std::size_t frames() const { return _frames; }

    std::vector<Point> average() const;
    // The highest level each point reached in any one frame.
    std::vector<Point> peak() const;

private:
    struct Share {
        std::size_t bin;
        double weight;
    };
    struct Band {
        double frequency;
        std::vector<Share> shares;
    };

    void _layBands();
    double _powerOf(const Band& band, const std::vector<double>& powers) const;

    std::size_t _length;
    double _rate;
    int _bandsPerOctave = 3;
    Averaging _averaging = Averaging::exponential;
    std::vector<Band> _bands;
    // Per bin, the mean square it adds (a sine of amplitude A: A^2 / 2 on its bin).
    std::vector<double> _average;
    std::vector<double> _peaks;  // per band, dB
    std::size_t _frames = 0;
};
