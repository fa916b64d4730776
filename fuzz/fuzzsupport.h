#pragma once
// Shared by the fuzz targets: checks that stop the run, and a private
// scratch folder for the targets that read files.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// A failed check prints what failed and aborts; libFuzzer reports that as a
// crash and keeps the input that caused it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

// A fresh folder of this process, in memory (/dev/shm) where the system has
// one so that writing and syncing files costs little. Emptied with clear()
// between inputs, removed at exit.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string base = "/dev/shm";
        if (::access(base.c_str(), W_OK) != 0) {
            const char *tmp = std::getenv("TMPDIR");
            base = tmp && *tmp ? tmp : "/tmp";
        }
        std::string pattern = base + "/tarvello-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path_ = pattern + "/";
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory &) = delete;
    ScratchDirectory &operator=(const ScratchDirectory &) = delete;

    // The folder, ending with '/'.
    const std::string &path() const { return path_; }

    void write(const std::string &name, std::string_view bytes) const
    {
        std::ofstream file(path_ + name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(file.good());
    }

    // Number of entries in the folder.
    std::size_t fileCount() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(path_))
            ++count;
        return count;
    }

    void clear() const
    {
        for (const auto &entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::string path_;
};

// Runs the targets under a locale whose decimal separator is the comma, so
// that anything that follows the process locale shows; stays in "C" when no
// such locale is installed.
inline void useCommaLocale()
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name))
            return;
    }
}
