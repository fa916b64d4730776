#pragma once
// A small INI file with Windows semantics: sections and keys match without
// regard to case; values are raw text (no quoting, no escapes); CR LF or LF
// line ends; lines the program does not own (other sections, other keys,
// comments) are kept as they are when the file is written back.

#include <string>
#include <vector>

class IniFile {
public:
    // Reads the file at `path`; a missing or unreadable file is an empty one.
    explicit IniFile(std::string path);

    const std::string &path() const { return path_; }

    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &defaultValue) const;
    // Decimal, or hexadecimal with "$", "0x" or "0X"; anything else (and a
    // value outside the 32-bit range) gives the default.
    int ReadInteger(const std::string &section, const std::string &key, int defaultValue) const;
    // Any integer other than 0 is true.
    bool ReadBool(const std::string &section, const std::string &key, bool defaultValue) const;

    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    void WriteInteger(const std::string &section, const std::string &key, int value);
    void WriteBool(const std::string &section, const std::string &key, bool value);

    // Writes the whole file through a temporary file beside it and a rename.
    // Raises AppError("Unable to write to " + path) on failure, leaving the
    // file on disk as it was.
    void Save() const;

private:
    struct Line {
        std::string text; // the line as read, or as written by us
    };
    std::string path_;
    std::vector<std::string> lines_;
};
