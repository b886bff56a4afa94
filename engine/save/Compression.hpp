// gzip streams (zlib) and the text compression of the cloud copy: gzip, then Base64.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Default cap on what a decompression may produce; callers holding outside input pass a smaller one.
inline constexpr size_t kDefaultMaxDecompressedBytes = 16u << 20;

std::string Gzip(std::string_view bytes);
// Accepts concatenated members as gzip -d does. Throws SaveError on data that is not gzip, is
// truncated or corrupt, or expands past maxBytes.
std::string Gunzip(std::string_view gz, size_t maxBytes = kDefaultMaxDecompressedBytes);

// Base64(gzip(UTF-8 text)) and back.
std::string Compress(std::string_view text);
std::string Decompress(std::string_view base64, size_t maxBytes = kDefaultMaxDecompressedBytes);

}  // namespace engine
