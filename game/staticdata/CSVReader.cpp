/*
 * Splits '|'-separated table text into cell views and, as a separate job, builds bit masks of
 * separator positions for 64-byte blocks. LoadCSVFile takes the text over, and ScanLines hands its
 * lines back to ParseColumnName and ParseRowData. Kept rows go into one flat cell array, which
 * CSVRow indexes from the row's first cell. The column names must be parsed before any row,
 * because their count decides which rows are kept.
 */
#include "game/staticdata/CSVReader.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "game/staticdata/StaticDataError.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define MANTIS_SCAN_AVX2 1
#endif

namespace game {
namespace scan {

void PortableSeparatorMasks(const char* text, size_t blocks, uint64_t* bars, uint64_t* ends) {
  for (size_t b = 0; b < blocks; ++b, text += 64) {
#if defined(__SSE2__)
    const __m128i bar = _mm_set1_epi8('|'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    uint64_t barBits = 0, endBits = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * k));
      const int shift = 16 * k;
      barBits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, bar)))) << shift;
      const __m128i end = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
      endBits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(end))) << shift;
    }
#else
    uint64_t barBits = 0, endBits = 0;
    for (int k = 0; k < 64; ++k) {
      barBits |= static_cast<uint64_t>(text[k] == '|') << k;
      endBits |= static_cast<uint64_t>(text[k] == '\r' || text[k] == '\n') << k;
    }
#endif
    bars[b] = barBits;
    ends[b] = endBits;
  }
}

namespace {

#if defined(MANTIS_SCAN_AVX2)
// The movemask result is an int that is negative when byte 31 matches; the step through uint32_t
// stops its sign from filling the upper 32 bits of the mask.
[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t Bits(__m256i m) {
  return static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(m)));
}

// Every processor with AVX2 counts bits in one instruction.
[[gnu::target("avx2,popcnt")]] size_t MasksAvx2(const char* text, size_t blocks, uint64_t* bars, uint64_t* ends) {
  const __m256i bar = _mm256_set1_epi8('|'), cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
  size_t runs = 0;
  for (size_t b = 0; b < blocks; ++b, text += 64) {
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text));
    const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + 32));
    bars[b] = Bits(_mm256_cmpeq_epi8(lo, bar)) | Bits(_mm256_cmpeq_epi8(hi, bar)) << 32;
    const uint64_t e = Bits(_mm256_or_si256(_mm256_cmpeq_epi8(lo, cr), _mm256_cmpeq_epi8(lo, lf))) |
                       Bits(_mm256_or_si256(_mm256_cmpeq_epi8(hi, cr), _mm256_cmpeq_epi8(hi, lf))) << 32;
    ends[b] = e;
    // Keeps the lowest bit of each run. For a CR LF at bytes 5 and 6, e is 0x60, e << 1 is 0xC0,
    // and 0x20 remains: one run.
    runs += static_cast<size_t>(_mm_popcnt_u64(e & ~(e << 1)));
  }
  return runs;
}

#endif

// A run of line-end bytes starts at a set bit whose bit below, in the block, is clear.
size_t PortableMasks(const char* text, size_t blocks, uint64_t* bars, uint64_t* ends) {
  PortableSeparatorMasks(text, blocks, bars, ends);
  size_t runs = 0;
  for (size_t b = 0; b < blocks; ++b) runs += static_cast<size_t>(BitCount(ends[b] & ~(ends[b] << 1)));
  return runs;
}

// The masks, and how many runs of line-end bytes they hold.
using MasksFn = size_t (*)(const char*, size_t, uint64_t*, uint64_t*);

MasksFn ChooseMasks() {
#if defined(MANTIS_SCAN_AVX2)
  // Both features are asked for, since MasksAvx2 also uses the popcnt instruction.
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return &MasksAvx2;
#endif
  return &PortableMasks;
}

size_t Masks(const char* text, size_t blocks, uint64_t* bars, uint64_t* ends) {
  // Chosen on the first call and kept; initialization of a local static is thread-safe.
  static const MasksFn masks = ChooseMasks();
  return masks(text, blocks, bars, ends);
}

}  // namespace

size_t TextMasks(std::string_view text, std::vector<uint64_t>& bars, std::vector<uint64_t>& ends) {
  const size_t whole = text.size() / 64, blocks = (text.size() + 63) / 64;
  // Only bars is measured, so the two vectors must be passed as a pair of equal size. They never
  // shrink, so entries past this text's blocks may be left from a longer one.
  if (bars.size() < blocks) {
    bars.resize(blocks);
    ends.resize(blocks);
  }
  size_t runs = Masks(text.data(), whole, bars.data(), ends.data());
  if (blocks > whole) {
    // The tail is copied into a zeroed block so that the 64-byte loads stay inside the text's
    // memory. A text of 130 bytes has 2 whole blocks and a third made of 2 bytes and 62 zeros,
    // which match no separator.
    char last[64] = {};
    std::memcpy(last, text.data() + 64 * whole, text.size() - 64 * whole);
    runs += Masks(last, 1, bars.data() + whole, ends.data() + whole);
  }
  return runs;
}

}  // namespace scan

// No bounds check: column must be from 0 to mCloumn - 1. All rows share one array, so a larger
// column would land in a following row's cells.
std::string_view CSVRow::Cell(int column) const {
  return mReader->mCells[mReader->mDataArr[static_cast<size_t>(mIndex)].mFirstCell + static_cast<size_t>(column)];
}

std::optional<std::string_view> CSVRow::Get(std::string_view columnName) const {
  int column = mReader->ColumnIndex(columnName);
  if (column < 0) return std::nullopt;
  return Cell(column);
}

int CSVRow::FileLine() const { return mReader->mDataArr[static_cast<size_t>(mIndex)].mFileLine; }

bool CSVReader::LoadCSVFile(std::optional<std::string> text) {
  // Everything is cleared before the text is tested, so a load that returns false leaves an empty
  // reader, and no view outlives the old text.
  mDataArr.clear();
  mCells.clear();
  mNameStr.clear();
  mCloumn = 0;
  mHeaderLine = 0;
  if (!text || text->empty()) return false;
  // Held on the heap so that moving the reader leaves the characters in place; a short string
  // stored inline would move and strand the views.
  mText = std::make_unique<std::string>(std::move(*text));
  // A guess of one cell per 8 bytes; it sets capacity only.
  mCells.reserve(mText->size() / 8);

  ScanLines(
      *mText, [this](std::string_view line, int fileLine) { ParseColumnName(line, fileLine); },
      [this](std::string_view line, int fileLine) { ParseRowData(line, fileLine); });
  return true;
}

void CSVReader::ParseColumnName(std::string_view line, int fileLine) {
  mNameStr.clear();
  mHeaderLine = fileLine;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    std::string_view name = line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    if (!name.empty() && ColumnIndex(name) >= 0)
      throw StaticDataError("", fileLine, std::string(name), "two columns have this name");
    // Unnamed columns are kept too, so that name indexes match cell indexes: "a||b" gives three
    // columns, with b at 2.
    mNameStr.emplace_back(name);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  mCloumn = static_cast<int>(mNameStr.size());
}

bool CSVReader::SplitRow(std::string_view line, int columnCount, std::vector<std::string_view>& cells) {
  cells.clear();
  const char* p = line.data();
  const char* end = p + line.size();
  const char* start = p;
  // Eight bytes at a time: a zero byte of word ^ "||||||||" marks a separator. The test is exact
  // per byte (no carry crosses bytes), so every set bit is a real '|'.
  constexpr uint64_t kBars = 0x7C7C7C7C7C7C7C7Cull;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  // The lowest set bit is the first byte only on little-endian machines; elsewhere this loop is
  // skipped and the one below does the whole line.
  for (; std::endian::native == std::endian::little && end - p >= 8; p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    const uint64_t x = word ^ kBars;
    // Per byte, a '|' gives x = 0 and 0x7F before the inversion, so 0x80 after it. With x = 0x01
    // the sum reaches 0x80 and the result is 0; for x of 0x80 or more, x itself supplies the top
    // bit.
    uint64_t hits = ~(((x & kLow7) + kLow7) | x | kLow7);
    while (hits) {
      // The marks sit at bits 7, 15, 23 and so on, so dividing by 8 gives the byte offset.
      const char* bar = p + (std::countr_zero(hits) >> 3);
      cells.emplace_back(start, static_cast<size_t>(bar - start));
      start = bar + 1;
      hits &= hits - 1;
    }
  }
  for (; p < end; ++p)
    if (*p == '|') {
      cells.emplace_back(start, static_cast<size_t>(p - start));
      start = p + 1;
    }
  // The last cell has no separator after it and is added even when empty: "a|b|" makes three
  // cells.
  cells.emplace_back(start, static_cast<size_t>(end - start));
  if (cells.size() == static_cast<size_t>(columnCount)) return true;
  std::fputs("load csv file error\n", stdout);
  return false;
}

void CSVReader::ParseRowData(std::string_view line, int fileLine) {
  if (!SplitRow(line, mCloumn, mRowCells)) return;
  // mCells.size() is read before the append, so it is the index of this row's first cell. A
  // rejected row has returned by now and leaves both arrays unchanged.
  mDataArr.push_back(RowEntry{fileLine, mCells.size()});
  mCells.insert(mCells.end(), mRowCells.begin(), mRowCells.end());
}

int CSVReader::ColumnIndex(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < mNameStr.size(); ++i)
    if (mNameStr[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace game

#undef MANTIS_SCAN_AVX2
