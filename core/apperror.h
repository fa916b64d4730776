#pragma once
// The one error type of the program. Whatever goes wrong (a species file that
// cannot be read, a settings file that cannot be written, a printer fault, a
// floating-point fault) is raised as an AppError carrying the message that the
// standard error box shows, followed by a point.

#include <stdexcept>
#include <string>

class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string &message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};
