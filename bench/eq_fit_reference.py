#!/usr/bin/env python3
"""The reference fit the automatic EQ is measured against: SciPy's least_squares (trust-region
reflective, bounded, Jacobian by differences) on the figure itself, until a step lowers the cost
by less than 1e-4 of itself,, from bands spread evenly over
the range at 0 dB, under the same rules: the centre within the range, gain between -30 dB and the
largest boost, Q 0.1 to 10, the summed boost held by a penalty, no boost centred where boosts are
barred, then whole hertz, quarter dB, tenths of Q, and bands under half a dB dropped.

Reads the problem as JSON (argument 1), writes the bands and the seconds the fit took (argument 2).
"""
import json
import sys
import time

import numpy as np
from scipy.optimize import least_squares

SAMPLE_RATE = 176400.0
REACH = 4
OVER_BOOST_WEIGHT = 3.0


def cosine_minus_one(w):
    return -2.0 * np.sin(w / 2.0) ** 2


def bands_db(centres, gains, qs, cm, sine_sq):
    w0 = 2.0 * np.pi * centres[:, None] / SAMPLE_RATE
    d = (cm[None, :] - cosine_minus_one(w0)) / 2.0
    k = np.sin(w0) ** 2 / (16.0 * qs[:, None] ** 2) * sine_sq[None, :]
    a2 = 10.0 ** (gains[:, None] / 20.0)
    d2 = d * d
    return (10.0 * np.log10((d2 + k * a2) / (d2 + k / a2))).sum(axis=0)


def smoothed(powers, first, last):
    windows = np.lib.stride_tricks.sliding_window_view(powers, 2 * REACH + 1)
    return 10.0 * np.log10(np.nanmean(windows[first - REACH:last - REACH], axis=1))


def main():
    with open(sys.argv[1]) as source:
        problem = json.load(source)
    frequencies = np.array(problem["frequencies"])
    first, last = problem["first"], problem["last"]
    measured = np.array([np.nan if v is None else v for v in problem["measured"]])
    base = measured + np.array(problem["crossOvers"])
    target = np.array(problem["target"])[first:last]
    barred = np.array(problem["barred"], dtype=bool)
    upper = problem["upper"]
    count = problem["bands"]
    w = 2.0 * np.pi * frequencies / SAMPLE_RATE
    cm = cosine_minus_one(w)
    sine_sq = np.sin(w) ** 2
    low, high = np.log(frequencies[first]), np.log(frequencies[last - 1])

    def residuals(x):
        centres, gains, qs = np.exp(x[0::3]), x[1::3], np.exp(x[2::3])
        eq = bands_db(centres, gains, qs, cm, sine_sq)
        stray = smoothed(10.0 ** ((base + eq) / 10.0), first, last) - target
        stray -= stray.mean()
        over = np.maximum(eq[first:last] - upper, 0.0) * OVER_BOOST_WEIGHT
        return np.concatenate([stray, over])

    started = time.perf_counter()
    x0 = np.empty(3 * count)
    x0[0::3] = np.linspace(low, high, count + 2)[1:-1]
    x0[1::3] = 0.0
    x0[2::3] = np.log(2.0)
    lower = np.tile([low, -30.0, np.log(0.1)], count)
    upper_bounds = np.tile([high, max(upper, 1e-9), np.log(10.0)], count)
    x0 = np.clip(x0, lower, upper_bounds)
    # It stops when a step lowers the cost by less than 1e-4 of itself: the figure then moves by
    # well under a hundredth of a dB.
    fitted = least_squares(
        residuals, x0, bounds=(lower, upper_bounds), method="trf", ftol=1e-4
    ).x
    bands = []
    for i in range(count):
        centre = int(round(float(np.exp(fitted[3 * i]))))
        gain = round(float(fitted[3 * i + 1]) * 4) / 4
        q = min(max(round(float(np.exp(fitted[3 * i + 2])) * 10) / 10, 0.1), 10.0)
        index = int(round(np.log2(centre / frequencies[0]) * 48))
        if gain > 0 and barred[min(max(index, 0), len(barred) - 1)]:
            continue
        if abs(gain) >= 0.5:
            bands.append([centre, min(gain, upper), q])
    seconds = time.perf_counter() - started
    with open(sys.argv[2], "w") as sink:
        json.dump({"bands": bands, "seconds": seconds}, sink)


if __name__ == "__main__":
    main()
