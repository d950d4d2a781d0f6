#pragma once

#include <ostream>
#include <string>
#include <vector>

// kestovar-cli: preset files, parameter images and import slices from the command line.
// Exit status 0 on success, 1 when a file or image does not decode (the reason on `err`),
// 2 on a usage error.
class Cli {
public:
    enum Status { success = 0, failure = 1, usageError = 2 };

    Cli(std::ostream& out, std::ostream& err) : _out(out), _err(err) {}

    // `arguments` without the program name.
    int run(const std::vector<std::string>& arguments);

private:
    int dump(const std::vector<std::string>& arguments);
    int convert(const std::vector<std::string>& arguments);
    int fromJson(const std::vector<std::string>& arguments);
    int decodeImage(const std::vector<std::string>& arguments);
    int importSlices(const std::vector<std::string>& arguments);
    int response(const std::vector<std::string>& arguments);

    bool loadPreset(const std::string& path);
    bool savePreset(const std::string& path);
    int usage(const std::string& command, const std::string& problem);

    std::ostream& _out;
    std::ostream& _err;
};
