/*
 * Packs text for storage by gzipping it and then Base64-encoding the result, and unpacks in the
 * reverse order. Both zlib loops feed input in slices and collect output until the stream ends;
 * failures surface as SaveError.
 */
#include "engine/save/Compression.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/save/Base64.hpp"
#include "engine/save/SaveError.hpp"

namespace engine {
namespace {
constexpr int kGzipWindow = 15 + 16;  // 15-bit window, gzip wrapper
constexpr size_t kChunk = 64 * 1024;

// zlib counts in uInt, which can be narrower than size_t, so larger buffers are passed in several
// slices.
uInt ChunkOf(size_t n) { return static_cast<uInt>(std::min<size_t>(n, UINT_MAX / 2)); }
}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw SaveError("gzip: cannot start the compressor");
  std::string out;
  out.resize(deflateBound(&zs, static_cast<uLong>(std::min<size_t>(bytes.size(), ULONG_MAX))) + 16);
  const auto* in = reinterpret_cast<const Bytef*>(bytes.data());
  size_t inLeft = bytes.size();
  size_t produced = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0 && inLeft > 0) {
      zs.next_in = const_cast<Bytef*>(in);
      zs.avail_in = ChunkOf(inLeft);
      in += zs.avail_in;
      inLeft -= zs.avail_in;
    }
    // deflate needs output room to progress; doubling keeps avail_out above zero on every call.
    if (produced == out.size()) out.resize(out.size() * 2);
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    zs.avail_out = ChunkOf(out.size() - produced);
    const uInt before = zs.avail_out;
    // Z_FINISH starts once the last slice is handed over and repeats until Z_STREAM_END. Empty
    // input finishes at once and still gives a valid gzip stream.
    rc = deflate(&zs, inLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
    produced += before - zs.avail_out;
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      deflateEnd(&zs);
      throw SaveError("gzip: compression failed");
    }
  }
  deflateEnd(&zs);
  out.resize(produced);
  return out;
}

std::string Gunzip(std::string_view gz, size_t maxBytes) {
  if (gz.size() < 2 || static_cast<unsigned char>(gz[0]) != 0x1f || static_cast<unsigned char>(gz[1]) != 0x8b)
    throw SaveError("gzip: not gzip data");
  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) throw SaveError("gzip: cannot start the decompressor");
  // Releases the inflate state on return and on every throw below.
  struct End {
    z_stream* zs;
    ~End() { inflateEnd(zs); }
  } end{&zs};

  std::string out;
  const auto* in = reinterpret_cast<const Bytef*>(gz.data());
  size_t inLeft = gz.size();
  char buf[kChunk];
  for (;;) {
    if (zs.avail_in == 0 && inLeft > 0) {
      zs.next_in = const_cast<Bytef*>(in);
      zs.avail_in = ChunkOf(inLeft);
      in += zs.avail_in;
      inLeft -= zs.avail_in;
    }
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    const size_t got = sizeof buf - zs.avail_out;
    // Checked before appending, so out never exceeds maxBytes and the subtraction cannot wrap.
    // With a limit of 100000 and 65536 bytes held, a further 34464 fit and 34465 throw.
    if (got > maxBytes - out.size())
      throw SaveError("gzip: data expands past the limit of " + std::to_string(maxBytes) + " bytes");
    out.append(buf, got);
    if (rc == Z_STREAM_END) {
      if (zs.avail_in == 0 && inLeft == 0) return out;
      // Another member follows.
      if (inflateReset(&zs) != Z_OK) throw SaveError("gzip: corrupt data");
      continue;
    }
    // The output buffer is fresh each turn, so no progress with all input consumed means the
    // stream stopped early.
    if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inLeft == 0) throw SaveError("gzip: data is truncated");
    if (rc != Z_OK && rc != Z_BUF_ERROR)
      throw SaveError(std::string("gzip: corrupt data (") + (zs.msg ? zs.msg : "unknown error") + ")");
  }
}

std::string Compress(std::string_view text) { return Base64Encode(Gzip(text)); }

// maxBytes limits the unpacked text, not the Base64 input, which is decoded whole first.
std::string Decompress(std::string_view base64, size_t maxBytes) { return Gunzip(Base64Decode(base64), maxBytes); }

}  // namespace engine
