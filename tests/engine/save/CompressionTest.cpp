// Base64 and gzip: round trips, the standard tools read our output, bad input is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "TempDir.hpp"
#include "engine/save/Base64.hpp"
#include "engine/save/Compression.hpp"
#include "engine/save/SaveError.hpp"

using namespace engine;

namespace {

// A fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xFF);
  return s;
}

// Failures are put into the returned text, so the caller's comparison fails and shows them. The
// number is the raw wait status from pclose: on Linux an exit code of 1 appears as 256.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return "<popen failed>";
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int rc = ::pclose(p);
  if (rc != 0) out += "<exit " + std::to_string(rc) + ">";
  return out;
}

}  // namespace

TEST(Base64, StandardVectorsBothWays) {
  // The lengths cover no, one and two padding characters. The last case reaches both symbols: fb
  // ff fe splits into the six-bit values 62, 63, 63, 62, giving "+//+".
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), plain);
  }
  const std::string bytes = RandomBytes(1000, 1);
  EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
}

TEST(Base64, MalformedTextIsRefused) {
  // Covers wrong lengths, data after padding, misplaced padding, whitespace, the URL-safe alphabet
  // and non-ASCII bytes.
  for (const char* bad : {"Zg=", "Zm9", "Zg==Zg==", "Z===", "====", "Zm9v\n", "Zm 9", "Zm-_", "Zg=a", "Zm9v\xc3\xa9"})
    EXPECT_THROW(Base64Decode(bad), SaveError) << bad;
}

TEST(Compression, RoundTripsTextAndBytes) {
  // Empty, multi-byte, highly repetitive and nearly incompressible input.
  for (const std::string& text : {std::string(), std::string("螳螂 mantis 🦗"), std::string(300000, 'a'),
                                  RandomBytes(70000, 2)}) {
    const std::string blob = Compress(text);
    EXPECT_EQ(blob.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Decompress(blob), text);
  }
}

TEST(Compression, StandardToolsReadOurOutputAndWeReadTheirs) {
  engine::testing::TempDir dir;
  const std::string text = "{\"mUserModel\":\"" + std::string(5000, 'x') + "\",\"t\":\"螳螂\"}";
  const auto blobPath = dir / "blob.txt";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // shell reads it.
  std::ofstream(blobPath, std::ios::binary) << Compress(text);
  EXPECT_EQ(Shell("base64 -d < '" + blobPath.string() + "' | gzip -d"), text);

  const auto plainPath = dir / "plain.txt";
  std::ofstream(plainPath, std::ios::binary) << text;
  // -w0 turns off line wrapping, since Base64Decode refuses newlines.
  std::string theirs = Shell("gzip -c < '" + plainPath.string() + "' | base64 -w0");
  EXPECT_EQ(Decompress(theirs), text);
  // gzip -d reads concatenated members; so do we.
  EXPECT_EQ(Gunzip(Gzip("ab") + Gzip("cd")), "abcd");
}

TEST(Compression, BadInputIsRefusedWithClearErrors) {
  const std::string gz = Gzip(std::string(10000, 'z') + "tail");
  std::string flipped = gz;
  // A gzip member ends with four CRC bytes and four length bytes, so the sixth byte from the end
  // is the third of the CRC.
  flipped[gz.size() - 6] ^= 0x40;  // inside the CRC
  std::string body = gz;
  // The fixed gzip header takes 10 bytes, so with no optional fields index 12 lies in the
  // compressed data.
  body[12] ^= 0x55;
  const std::pair<std::string, std::string> cases[] = {
      {"", "not gzip"},
      {"plain text", "not gzip"},
      {gz.substr(0, gz.size() / 2), "truncated"},
      {gz.substr(0, gz.size() - 1), "truncated"},
      {flipped, "corrupt"},
      {body, "corrupt"},
      {gz + "junk", "corrupt"},
  };
  for (const auto& [data, word] : cases) {
    try {
      Gunzip(data);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << word;
    } catch (const SaveError& e) {
      EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Decompress("not*base64"), SaveError);
  // Valid Base64, so the refusal has to come from the gzip stage.
  EXPECT_THROW(Decompress(Base64Encode("not gzip")), SaveError);
  // An empty blob is not the compressed form of an empty string, which is a whole gzip member.
  EXPECT_THROW(Decompress(""), SaveError);
}

TEST(Compression, ExpansionPastTheCapIsRefused) {
  // 64 MiB of zeros compresses to about 64 KiB: a small blob that would blow up memory.
  const std::string bomb = Compress(std::string(64u << 20, '\0'));
  // Base64 adds a third, so about 64 KiB becomes some 87,000 characters, well under this bound.
  EXPECT_LT(bomb.size(), 200'000u);
  try {
    // No limit is passed, so the default of 16 MiB named in the message applies.
    Decompress(bomb);
    FAIL();
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("limit of 16777216 bytes"), std::string::npos) << e.what();
  }
  const std::string text(1000, 'q');
  EXPECT_EQ(Decompress(Compress(text), 1000), text);  // exactly at the cap is fine
  EXPECT_THROW(Decompress(Compress(text), 999), SaveError);
}
