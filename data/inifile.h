#pragma once
// A small INI file with Windows semantics: sections and keys match without
// regard to case; values are raw text (no quoting, no escapes); CR LF or LF
// line ends; lines the program does not own (other sections, other keys,
// comments) are kept as they are when the file is written back.

#include <cstddef>
#include <string>
#include <vector>

// `text` as a value can hold it: one line (line ends become blanks), no
// blanks at its ends (they would be trimmed when read), and at most `limit`
// bytes of UTF-8, never cut inside a character.
std::string iniValue(std::string text, std::size_t limit = std::string::npos);

class IniFile {
public:
    // The largest file that is read. A settings file of the program is well
    // under a kilobyte; a larger one is damaged or no settings file at all,
    // and reading megabytes of it would stall the start.
    static constexpr std::size_t MaxFileSize = 64 * 1024;

    // Reads the file at `path`; a missing file is an empty one. A file that is
    // there but cannot be read (or is no regular file) reads as empty too, and
    // save() then refuses to replace it. A regular file larger than
    // MaxFileSize is not read: it reads as empty, and save() replaces it with
    // the keys written since.
    explicit IniFile(std::string path);

    // Removes the temporary files that a save of `path` left behind when its
    // process was killed: the names save() gives them, of processes that no
    // longer run. Files of running processes and other names are left alone.
    static void removeStaleTemporaryFiles(const std::string &path);

    const std::string &path() const { return path_; }

    std::string readString(const std::string &section, const std::string &key, const std::string &defaultValue) const;
    // Decimal, or hexadecimal with "$", "0x" or "0X"; anything else (and a
    // value outside the 32-bit range) gives the default.
    int readInteger(const std::string &section, const std::string &key, int defaultValue) const;
    // Any integer other than 0 is true.
    bool readBool(const std::string &section, const std::string &key, bool defaultValue) const;

    void writeString(const std::string &section, const std::string &key, const std::string &value);
    void writeInteger(const std::string &section, const std::string &key, int value);
    void writeBool(const std::string &section, const std::string &key, bool value);

    // Writes the whole file through a temporary file beside it (the file's
    // name, ".tmp", the process id, "-" and a number) and a rename.
    // Raises AppError("Unable to write to " + path) on failure, leaving the
    // file on disk as it was.
    void save() const;

private:
    enum class Kind { Other, Section, Key };
    // One line of the file, kept byte for byte so that lines the program does
    // not own are written back as they were read.
    struct Line {
        std::string text;   // the line without its line end
        std::string ending; // "\r\n", "\n", or "" for a last line without one
        Kind kind = Kind::Other;
        std::string name;           // section name or key, blanks trimmed
        std::size_t valueStart = 0; // the key's value within text, blanks trimmed
        std::size_t valueLength = 0;
    };

    static Line parseLine(std::string text, std::string ending);
    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
    std::size_t findSection(const std::string &section) const;
    std::size_t sectionEnd(std::size_t header) const;
    std::size_t findKey(const std::string &section, const std::string &key) const;

    std::string path_;
    std::vector<Line> lines_;
    std::string newline_ = "\n"; // the line end of the file, for lines we add
    bool unreadable_ = false;    // the file exists but could not be read
};
