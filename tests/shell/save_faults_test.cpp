// Saving under faults: every step of a save (create, each write, flush, close,
// link, rename, erase, the folder's flush) fails in turn, once or from then on,
// over several saves in a row; and a child process is killed at each step.
// After each, the results name holds the last saved or the complete new file,
// the backup a complete file, and no file the program did not make is touched.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/results_file.h"
#include "shell/settings.h"
#include "tests/temp_dir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The system's calls, with one step (counted over all calls) failing, every
// step from one on failing, or the process killed before one.
class FaultyFiles : public platform::FileSystem {
  public:
    enum class Mode { None, Once, FromThenOn, Kill };

    Mode mode = Mode::None;
    int at = -1;
    int error = EIO;
    std::size_t maxWrite = 0;  // 0: whole writes; else short writes of at most this
    int steps = 0;
    bool injected = false;

    int Create(const std::string& path) override { return Fails() ? -1 : FileSystem::Create(path); }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (Fails()) return -1;
        return FileSystem::Write(fd, data, maxWrite != 0 ? std::min(size, maxWrite) : size);
    }
    int Flush(int fd) override { return Fails() ? -1 : FileSystem::Flush(fd); }
    int Close(int fd) override {
        if (!Fails()) return FileSystem::Close(fd);
        FileSystem::Close(fd);  // a failing close still releases the descriptor
        errno = error;
        return -1;
    }
    int Link(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : FileSystem::Link(from, to);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails() ? -1 : FileSystem::Rename(from, to);
    }
    int Erase(const std::string& path) override { return Fails() ? -1 : FileSystem::Erase(path); }
    int FlushFolder(const std::string& directory) override {
        return Fails() ? -1 : FileSystem::FlushFolder(directory);
    }

  private:
    bool Fails() {
        const int step = steps++;
        if (mode == Mode::Kill && step == at) ::kill(::getpid(), SIGKILL);
        if ((mode == Mode::Once && step == at) || (mode == Mode::FromThenOn && step >= at)) {
            injected = true;
            errno = error;
            return true;
        }
        return false;
    }
};

// A different valid state of the results for each version number.
model::Tournament Version(int v) {
    model::Tournament t;
    for (int m = 1; m <= 3 + v; ++m) t.SetResult(m, v % 5, m % 3, -1, -1);
    return t;
}

Bytes Encoded(int v) {
    return shell::EncodeResults(Version(v));
}

// What the folder holds before the saves.
struct Start {
    const char* what;
    bool target;   // results.dat holds version 1
    bool damaged;  // results.dat holds 0 bytes
    bool backup;   // results.bak holds version 0
    bool strayTemporary;
};
constexpr Start kStarts[] = {
    {"empty folder", false, false, false, false},
    {"results file only", true, false, false, false},
    {"results file and backup", true, false, true, false},
    {"with a stray temporary file", true, false, true, true},
    {"damaged results file, valid backup", false, true, true, false},
};

class Folder {
  public:
    explicit Folder(const Start& start) : dir_("tw-faults") {
        session_.resultsDir = dir_.Dir();
        session_.resultsName = "results";
        session_.resultsExt = ".dat";
        if (start.target) Put(".dat", Encoded(1));
        if (start.damaged) Put(".dat", {});
        if (start.backup) Put(".bak", Encoded(0));
        if (start.strayTemporary) Put(".tmp", kStray);
        if (start.target) lastSaved_ = Encoded(1);
        if (start.damaged && start.backup) lastSaved_ = Encoded(0);
        backup_ = Get(".bak");
        stray_ = start.strayTemporary;
    }

    // A file "results.tmp" that some earlier program or the user left.
    static inline const Bytes kStray = {7, 7, 7};

    void Put(const char* ext, const Bytes& bytes) {
        ASSERT_TRUE(platform::WriteFileDurably(shell::ResultsPath(session_, ext), bytes));
    }
    std::optional<Bytes> Get(const char* ext) const {
        Bytes bytes;
        if (!platform::ReadFileBytes(shell::ResultsPath(session_, ext), bytes)) return std::nullopt;
        return bytes;
    }

    // One save of version v; checks the folder afterwards.
    bool Save(int v, platform::FileSystem& files, const std::string& context) {
        session_.tournament = Version(v);
        const bool ok = shell::SaveResults(session_, files);
        Check(ok, v, context);
        return ok;
    }

    // The folder's entries besides the results file, its backup and the
    // stray "results.tmp": what a save left behind.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name != "results.dat" && name != "results.bak" && name != "results.tmp") {
                left.push_back(name);
            }
        }
        return left;
    }

    // After a save: the name holds the complete new file or, when it failed,
    // the last saved one (or the new one if only the final flush failed), and
    // the last saved results are somewhere intact; the backup is its old
    // contents or the results it replaced, never missing or partial.
    void Check(bool ok, int v, const std::string& context) {
        CheckUntouched(context);
        const std::optional<Bytes> target = Get(".dat");
        if (ok) {
            ASSERT_EQ(target, Encoded(v)) << context;
            if (lastSaved_ && Get(".dat") != lastSaved_) {
                EXPECT_EQ(Get(".bak"), lastSaved_) << context << ": previous version not kept";
            }
            lastSaved_ = Encoded(v);
            backup_ = Get(".bak");
            return;
        }
        if (backup_) {
            const std::optional<Bytes> backup = Get(".bak");
            EXPECT_TRUE(backup == backup_ || (lastSaved_ && backup == lastSaved_))
                << context << ": the backup is lost";
            backup_ = backup;
        }
        const bool newOne = target == Encoded(v);
        if (!newOne && lastSaved_) {
            const bool oldUnderName = target == lastSaved_;
            const bool oldInBackup = Get(".bak") == lastSaved_;
            EXPECT_TRUE(oldUnderName || oldInBackup)
                << context << ": the last saved results are lost";
            if (!damagedStart_) {
                EXPECT_TRUE(oldUnderName) << context << ": name lost its file";
            }
        }
        if (newOne) lastSaved_ = Encoded(v);
    }

    // A save leaves the stray file as it was and, unless a cleaning step
    // itself failed or the process was killed, nothing of its own.
    void CheckUntouched(const std::string& context) {
        EXPECT_EQ(Get(".tmp"), stray_ ? std::optional<Bytes>(kStray) : std::nullopt)
            << context << ": results.tmp touched";
        if (expectClean_) {
            EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << context << ": files left";
        }
    }

    views::Session& Session() { return session_; }
    bool damagedStart_ = false;
    bool expectClean_ = true;

  private:
    testsupport::TempDir dir_;
    views::Session session_;
    std::optional<Bytes> lastSaved_;
    std::optional<Bytes> backup_;
    bool stray_ = false;
};

// The number of steps of one undisturbed save from a start.
int StepsOfASave(const Start& start, std::size_t maxWrite) {
    Folder folder(start);
    FaultyFiles counting;
    counting.maxWrite = maxWrite;
    EXPECT_TRUE(folder.Save(2, counting, "counting"));
    return counting.steps;
}

TEST(SaveFaults, EveryStepFailingOnceOrFromThenOnKeepsTheResults) {
    int injected = 0;
    for (const Start& start : kStarts) {
        for (std::size_t maxWrite : {std::size_t{0}, std::size_t{100}}) {
            const int steps = StepsOfASave(start, maxWrite);
            ASSERT_GE(steps, 5) << start.what;
            for (FaultyFiles::Mode mode :
                 {FaultyFiles::Mode::Once, FaultyFiles::Mode::FromThenOn}) {
                for (int at = 0; at < steps; ++at) {
                    const std::string context =
                        std::string(start.what) +
                        (mode == FaultyFiles::Mode::Once ? ", once" : ", from then on") +
                        ", step " + std::to_string(at) + (maxWrite != 0 ? ", short writes" : "");
                    Folder folder(start);
                    folder.damagedStart_ = start.damaged;
                    // Failing from then on, the erasing of a partial file fails too.
                    folder.expectClean_ = mode == FaultyFiles::Mode::Once;
                    FaultyFiles files;
                    files.mode = mode;
                    files.at = at;
                    files.maxWrite = maxWrite;
                    // Three saves in a row under the fault, then one on a healed disk.
                    for (int v = 2; v <= 4; ++v) {
                        const bool before = files.injected;
                        const bool ok =
                            folder.Save(v, files, context + ", save " + std::to_string(v));
                        if (files.injected && !before) {
                            EXPECT_FALSE(ok) << context << ": failure not reported";
                            ++injected;
                        }
                        if (mode == FaultyFiles::Mode::FromThenOn && files.injected) {
                            EXPECT_FALSE(ok) << context;
                        }
                        if (mode == FaultyFiles::Mode::Once && v > 2) {
                            EXPECT_TRUE(ok) << context;
                        }
                    }
                    EXPECT_TRUE(files.injected) << context;
                    FaultyFiles healed;
                    EXPECT_TRUE(folder.Save(5, healed, context + ", healed"));
                    EXPECT_EQ(folder.Get(".dat"), Encoded(5)) << context;
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
    std::cout << "fault injection: " << injected << " failing steps injected\n";
    EXPECT_GT(injected, 0);
}

// Child processes killed before each step of a save; then a save on the
// undisturbed disk, as the next run of the program would make it.
TEST(SaveFaults, KilledAtEveryStepLeavesOldOrNewFile) {
    int kills = 0;
    for (const Start& start : kStarts) {
        for (std::size_t maxWrite : {std::size_t{0}, std::size_t{100}}) {
            const int steps = StepsOfASave(start, maxWrite);
            for (int at = 0; at < steps; ++at) {
                const std::string context = std::string(start.what) + ", killed before step " +
                                            std::to_string(at) +
                                            (maxWrite != 0 ? ", short writes" : "");
                Folder folder(start);
                folder.damagedStart_ = start.damaged;
                folder.expectClean_ = false;  // a killed save leaves its temporary file
                const std::optional<Bytes> before = folder.Get(".dat");
                folder.Session().tournament = Version(2);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    FaultyFiles files;
                    files.mode = FaultyFiles::Mode::Kill;
                    files.at = at;
                    files.maxWrite = maxWrite;
                    shell::SaveResults(folder.Session(), files);
                    ::_exit(3);  // not killed: the step was never reached
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << context;
                ++kills;

                const std::optional<Bytes> after = folder.Get(".dat");
                EXPECT_TRUE(after == before || after == Encoded(2)) << context;
                folder.Check(false, 2, context);
                if (start.damaged && after != Encoded(2)) {
                    // The valid copy survives and is found at the next start.
                    EXPECT_FALSE(shell::RecoverableCopy(folder.Session()).empty()) << context;
                }
                FaultyFiles plain;
                EXPECT_TRUE(folder.Save(3, plain, context + ", next save"));
            }
        }
    }
    std::cout << "fault injection: " << kills << " child processes killed\n";
    EXPECT_GT(kills, 0);
}

// Links that fail with an error code of their own (EPERM or EOPNOTSUPP: no
// links on this file system, so a copy is made instead; EIO or EDQUOT: the
// disk), the copy's writes then failing with ENOSPC.
struct LinkFault {
    int error;
    bool copied;  // the error means "no links here"
};
constexpr LinkFault kLinkFaults[] = {
    {EPERM, true}, {EOPNOTSUPP, true}, {EIO, false}, {EDQUOT, false}};

struct LinksFail : FaultyFiles {
    int linkError = EPERM;
    bool fullDisk = false;  // every write after the failed link
    bool linkTried = false;
    int Link(const std::string&, const std::string&) override {
        linkTried = true;
        errno = linkError;
        return -1;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (fullDisk && linkTried) {
            errno = ENOSPC;
            return -1;
        }
        return FaultyFiles::Write(fd, data, size);
    }
};

TEST(SaveFaults, FileSystemWithoutLinksGetsACopyAsBackup) {
    for (const LinkFault& fault : kLinkFaults) {
        if (!fault.copied) continue;
        Folder folder(kStarts[2]);
        LinksFail files;
        files.linkError = fault.error;
        EXPECT_TRUE(folder.Save(2, files, "no links")) << fault.error;
        EXPECT_EQ(folder.Get(".bak"), Encoded(1)) << fault.error;
    }
}

// The old backup goes only when a complete new one takes its name.
TEST(SaveFaults, OldBackupStaysWhenTheNewOneCannotBeMade) {
    for (const LinkFault& fault : kLinkFaults) {
        const std::string context = "link error " + std::to_string(fault.error);
        Folder folder(kStarts[2]);
        LinksFail files;
        files.linkError = fault.error;
        files.fullDisk = true;
        EXPECT_FALSE(folder.Save(2, files, context)) << context;
        EXPECT_EQ(folder.Get(".bak"), Encoded(0)) << context;
        EXPECT_EQ(folder.Get(".dat"), Encoded(1)) << context;
        EXPECT_EQ(folder.Leftovers(), std::vector<std::string>{}) << context;
    }
}

// Someone else's file under the name the save picked (made between the
// choice and the creation): the save takes another name and leaves it as it
// was, in the folder of the results file.
TEST(SaveFaults, NameTakenMeanwhileIsLeftAloneAndAnotherTaken) {
    struct Squatter : FaultyFiles {
        std::vector<std::string> squatted;
        std::vector<std::string> made;
        int creates = 0;
        int links = 0;
        // The first name of each kind of entry is taken just before.
        void Squat(const std::string& path, int& count) {
            if (count++ == 0) {
                ASSERT_TRUE(platform::WriteFileDurably(path, {4, 2}));
                squatted.push_back(path);
            }
            made.push_back(path);
        }
        int Create(const std::string& path) override {
            Squat(path, creates);
            return FaultyFiles::Create(path);
        }
        int Link(const std::string& from, const std::string& to) override {
            Squat(to, links);
            return FaultyFiles::Link(from, to);
        }
    };
    for (bool links : {true, false}) {
        Folder folder(kStarts[3]);
        folder.expectClean_ = false;  // the squatted files stay
        Squatter files;
        struct NoLinks : Squatter {
            int Link(const std::string&, const std::string& to) override {
                made.push_back(to);
                errno = EPERM;
                return -1;
            }
        } noLinks;
        Squatter& used = links ? files : noLinks;
        ASSERT_TRUE(folder.Save(2, used, links ? "links" : "copies"));
        EXPECT_EQ(folder.Get(".bak"), Encoded(1));
        ASSERT_FALSE(used.squatted.empty());
        for (const std::string& path : used.squatted) {
            Bytes bytes;
            EXPECT_TRUE(platform::ReadFileBytes(path, bytes)) << path;
            EXPECT_EQ(bytes, (Bytes{4, 2})) << path;
        }
        for (const std::string& path : used.made) {
            EXPECT_EQ(platform::SplitPath(path).directory, folder.Session().resultsDir) << path;
        }
        EXPECT_EQ(folder.Leftovers().size(), used.squatted.size());
    }
}

// wm1994.ini: written through its temporary file, so that any failing step
// or a kill keeps the old settings or writes the complete new ones.
TEST(SaveFaults, SettingsSurviveEveryFailingStepAndKill) {
    testsupport::TempDir dir("tw-faults-ini");
    views::Session session;
    session.programDir = dir.Dir();
    const std::string ini = dir.Dir() + "wm1994.ini";
    auto contents = [&] {
        Bytes bytes;
        platform::ReadFileBytes(ini, bytes);
        return std::string(bytes.begin(), bytes.end());
    };
    session.currentTeam = 3;
    shell::WriteSettings(session);
    const std::string old = contents();
    session.currentTeam = 17;
    const std::string fresh = shell::FormatSettings(session);

    auto restoreOld = [&] {
        session.currentTeam = 3;
        shell::WriteSettings(session);
        session.currentTeam = 17;
        ASSERT_EQ(contents(), old);
    };
    FaultyFiles counting;
    shell::WriteSettings(session, counting);
    ASSERT_EQ(contents(), fresh);
    ASSERT_GE(counting.steps, 5);
    restoreOld();
    for (int at = 0; at < counting.steps; ++at) {
        for (FaultyFiles::Mode mode : {FaultyFiles::Mode::Once, FaultyFiles::Mode::Kill}) {
            const std::string context =
                std::string(mode == FaultyFiles::Mode::Kill ? "killed before" : "failing") +
                " step " + std::to_string(at);
            const pid_t child = mode == FaultyFiles::Mode::Kill ? ::fork() : 0;
            ASSERT_GE(child, 0);
            if (child == 0) {
                FaultyFiles files;
                files.mode = mode;
                files.at = at;
                shell::WriteSettings(session, files);
                if (mode == FaultyFiles::Mode::Kill) ::_exit(3);
            } else {
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFSIGNALED(status)) << context;
            }
            const std::string now = contents();
            EXPECT_TRUE(now == old || now == fresh) << context;
            if (mode == FaultyFiles::Mode::Once) {
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                        std::filesystem::directory_iterator()),
                          1)
                    << context << ": files left";
            } else {
                for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
                    if (entry.path() != ini) std::filesystem::remove(entry.path());
                }
            }
            restoreOld();
        }
    }
}

}  // namespace
