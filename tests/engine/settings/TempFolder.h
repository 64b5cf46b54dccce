/*
 * Gives tests two scoped helpers, one for files on disk and one for environment variables, whose
 * destructors undo what was done. Neither can be copied, since a copy would remove the folder or
 * restore the variable a second time.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fightgame-test-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X characters, so the
        // pattern must be writable and is stored only afterwards.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports file system errors here instead of throwing out of
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::string path_;
};

// Sets (or, with nullptr, unsets) an environment variable and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the variable changes, because setenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (hadOld_) {
            setenv(name_.c_str(), old_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::string old_;
    // Tells a variable that was set but empty from one that was not set.
    bool hadOld_ = false;
};

}  // namespace enginetest
