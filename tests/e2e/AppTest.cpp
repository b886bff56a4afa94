// The executable itself, headless: what it takes on its command line and how a start-up that
// cannot go on ends the run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/save/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the built executable through the shell and judges each run by its exit code and captured
// output. Start builds the command, waits for it to finish and returns an Outcome. Runs within one
// test share a temporary folder, so a later Start overwrites out.txt and err.txt, while earlier
// text survives in its own Outcome.
struct Outcome {
  int code = -1;
  std::string out, err;
  // The last line written to standard error.
  std::string LastErrorLine() const {
    // Trailing newlines go first, or rfind would stop at the final one and return an empty string:
    // "a\nb\n" yields "b".
    std::string s = err;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    const size_t nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
  }
};

class AppTest : public ::testing::Test {
 protected:
  Outcome Start(const std::string& args, const std::string& assetRoot = MANTIS_ASSET_ROOT) {
    const fs::path out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    // The variables are set for this command alone, so the test process keeps its own environment.
    const std::string command = "MANTIS_ASSET_ROOT='" + assetRoot + "' MANTIS_DATA_DIR='" +
                                (dir.path() / "data").string() + "' '" + MANTIS_APP + "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    Outcome r;
    // std::system returns a wait status, so the exit code must be unpacked; -1 marks an abnormal
    // end.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(out);
    r.err = Read(err);
    return r;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  engine::testing::TempDir dir;
};

TEST_F(AppTest, SecondsMustBeAPlainNumberWithinAYear) {
  // strtod would accept forms such as "0x10", "inf" and ".5". A year is 365 * 86400 = 31536000
  // seconds, so 31536001 is one too many.
  for (const char* bad : {"0x10", "inf", "1e30", "-1", "nan", "1.", ".5", "+3", "31536001", "99999999999"}) {
    const Outcome r = Start(std::string("--headless --seconds '") + bad + "'");
    EXPECT_EQ(r.code, 2) << bad;
    EXPECT_NE(r.err.find("--seconds needs"), std::string::npos) << bad << ": " << r.err;
  }
  const Outcome r = Start("--headless --seconds 0.5");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Ran 0.5 s"), std::string::npos) << r.out;
}

TEST_F(AppTest, AHeadlessStartThatCannotGoOnEndsWithItsErrorAndCode1) {
  const fs::path assets = dir.path() / "assets";
  fs::copy(MANTIS_ASSET_ROOT, assets, fs::copy_options::recursive);
  // Removed from the copy, which leaves the shared assets intact for other tests.
  fs::remove(assets / "CSV" / "Prop.txt");
  const Outcome table = Start("--headless --auto-enter --seconds 60", assets.string());
  EXPECT_EQ(table.code, 1) << table.err;
  EXPECT_NE(table.LastErrorLine().find("Prop"), std::string::npos) << table.LastErrorLine();

  const Outcome folder = Start("--headless --auto-enter --seconds 60", (dir.path() / "no-such-folder").string());
  EXPECT_EQ(folder.code, 1) << folder.err;
  EXPECT_NE(folder.LastErrorLine().find("start-up stopped"), std::string::npos) << folder.LastErrorLine();
}

}  // namespace
