#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The two encodings our files come in: UTF-8, and Windows-1251, in which
// Russian Excel saves "CSV (разделители — точка с запятой)". Both keep ASCII as
// it is, so a file is told apart only by its first bytes that are not ASCII.

namespace velor::text {

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no sequence cut short.
bool isUtf8(std::string_view bytes);

// The same for a piece of a longer text: a sequence its end cuts short, which
// the next piece may complete, is no fault.
bool isUtf8Piece(std::string_view bytes);

// The mark spreadsheets begin a UTF-8 file with, and read it as UTF-8 by.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

enum class TextEncoding {
    Unknown, // nothing but ASCII so far: read either way, the text is the same
    Utf8,
    Cp1251,
};

// Tells a text's encoding from its pieces as they are read: the verdict comes
// with the first piece that has a byte above ASCII, from all such bytes of that
// piece, and stays. A UTF-8 sequence cut by a piece's end is no verdict yet.
class EncodingGuess {
public:
    // The verdict once these bytes, the text's next, are seen.
    TextEncoding feed(std::string_view bytes);
    // The verdict at the text's end: a text ending within a UTF-8 sequence is
    // not UTF-8.
    TextEncoding finish();
    TextEncoding verdict() const { return m_verdict; }

private:
    TextEncoding m_verdict = TextEncoding::Unknown;
    // A sequence the last piece's end cut: how many bytes it still needs and
    // the range the next one must fall in.
    int m_needed = 0;
    std::uint8_t m_low = 0x80;
    std::uint8_t m_high = 0xBF;
};

// A character read from UTF-8 and the bytes it took.
struct Utf8Character {
    char32_t code;
    std::size_t length;
};

// The character the well-formed UTF-8 sequence at the start of bytes stands
// for; nothing where that sequence is ill-formed or cut short.
std::optional<Utf8Character> utf8CharacterAt(std::string_view bytes);

// Appends Windows-1251 text as UTF-8; the one byte the code page leaves
// unassigned (0x98) reads as U+FFFD.
void appendUtf8FromCp1251(std::string& out, std::string_view cp1251);

// Appends UTF-8 text as Windows-1251: a character the code page has no byte for,
// and each byte of an ill-formed sequence, is written as '?'.
void appendCp1251FromUtf8(std::string& out, std::string_view utf8);

} // namespace velor::text
