#include "text/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velor::text {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// Windows-1251, bytes 0x80 to 0xFF: the code page as Windows defines it. 0x98
// is assigned nothing.
constexpr char32_t cp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 0xC0: А
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // 0xE0: а
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // 0xF8: ..я
};

// The letters А to я stand in order from 0xC0: they need no look-up.
constexpr char32_t firstLetter = 0x0410;
constexpr unsigned char firstLetterByte = 0xC0;
static_assert(cp1251High[firstLetterByte - 0x80] == firstLetter);
static_assert(cp1251High[0xFF - 0x80] == firstLetter + 0x3F);

// A byte's character in UTF-8, encoded once.
struct Utf8Bytes {
    char bytes[3]{};
    std::size_t size = 0;
};

constexpr Utf8Bytes utf8Of(char32_t character) {
    Utf8Bytes encoded;
    if (character < 0x800) {
        encoded.bytes[0] = static_cast<char>(0xC0 | (character >> 6));
        encoded.bytes[1] = static_cast<char>(0x80 | (character & 0x3F));
        encoded.size = 2;
    } else {
        encoded.bytes[0] = static_cast<char>(0xE0 | (character >> 12));
        encoded.bytes[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        encoded.bytes[2] = static_cast<char>(0x80 | (character & 0x3F));
        encoded.size = 3;
    }
    return encoded;
}

constexpr std::array<Utf8Bytes, 128> highBytesInUtf8 = [] {
    std::array<Utf8Bytes, 128> table{};
    for (std::size_t index = 0; index < table.size(); ++index)
        table[index] = utf8Of(cp1251High[index]);
    return table;
}();

// The characters of 0x80 to 0xBF (but the unassigned one) by code, for the way
// back: 63 of them, found by halving.
struct ByteOf {
    char32_t character;
    unsigned char byte;
};

constexpr std::size_t lowerHalfSize = 63;

constexpr std::array<ByteOf, lowerHalfSize> bytesByCharacter = [] {
    std::array<ByteOf, lowerHalfSize> table{};
    std::size_t size = 0;
    for (std::size_t index = 0; index < firstLetterByte - 0x80; ++index) {
        if (cp1251High[index] != replacementCharacter)
            table[size++] = {cp1251High[index], static_cast<unsigned char>(0x80 + index)};
    }
    std::sort(table.begin(), table.end(),
              [](const ByteOf& a, const ByteOf& b) { return a.character < b.character; });
    return table;
}();

constexpr bool eachCharacterOnce() {
    for (std::size_t index = 1; index < bytesByCharacter.size(); ++index) {
        if (bytesByCharacter[index - 1].character == bytesByCharacter[index].character)
            return false;
    }
    return bytesByCharacter.back().character != 0;
}
static_assert(eachCharacterOnce());

// The characters velor-calc's own messages use that the code page lacks,
// written as a person would type them there: "м3/ч", "400x200".
constexpr ByteOf lookAlikes[] = {
    {U'\u00B2', '2'}, {U'\u00B3', '3'}, {U'\u00D7', 'x'}, {U'\u2192', '>'}};

// The Windows-1251 byte of a character above ASCII; a look-alike, or '?'
// when it has none.
char cp1251ByteOf(char32_t character) {
    if (character >= firstLetter && character < firstLetter + 0x40)
        return static_cast<char>(firstLetterByte + (character - firstLetter));
    const auto found = std::lower_bound(
        bytesByCharacter.begin(), bytesByCharacter.end(), character,
        [](const ByteOf& entry, char32_t wanted) { return entry.character < wanted; });
    if (found != bytesByCharacter.end() && found->character == character)
        return static_cast<char>(found->byte);
    for (const ByteOf& alike : lookAlikes)
        if (alike.character == character)
            return static_cast<char>(alike.byte);
    return '?';
}

constexpr bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// Where the first byte above ASCII stands from `from` on; size() when none.
// Eight bytes are looked at a time: most of a duct table is ASCII.
std::size_t nextNonAscii(std::string_view bytes, std::size_t from) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    while (from + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + from, sizeof word);
        if (word & highBits)
            break;
        from += 8;
    }
    while (from < bytes.size() && isAscii(bytes[from]))
        ++from;
    return from;
}

// A UTF-8 sequence being read: how many continuation bytes it still needs and
// the range the next one must fall in (narrower after some lead bytes, which is
// how overlong forms, surrogates and code points above U+10FFFF are refused).
struct SequenceState {
    int needed = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

// Starts the sequence a lead byte opens; false for a byte that opens none.
bool startSequence(unsigned char lead, SequenceState& state) {
    state.low = 0x80;
    state.high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        state.needed = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        state.needed = 2;
        if (lead == 0xE0)
            state.low = 0xA0;
        else if (lead == 0xED)
            state.high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        state.needed = 3;
        if (lead == 0xF0)
            state.low = 0x90;
        else if (lead == 0xF4)
            state.high = 0x8F;
    } else {
        return false;
    }
    return true;
}

// Takes a continuation byte; false for a byte that does not continue the sequence.
bool continueSequence(unsigned char byte, SequenceState& state) {
    if (byte < state.low || byte > state.high)
        return false;
    --state.needed;
    state.low = 0x80;
    state.high = 0xBF;
    return true;
}

struct ScanResult {
    bool wellFormed = true;
    bool completedSequence = false; // some sequence above ASCII ended in these bytes
};

// Reads bytes on from a state that a previous piece may have left.
ScanResult scanUtf8(std::string_view bytes, SequenceState& state) {
    ScanResult result;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (state.needed == 0) {
            at = nextNonAscii(bytes, at);
            if (at == bytes.size())
                break;
            if (!startSequence(static_cast<unsigned char>(bytes[at]), state)) {
                result.wellFormed = false;
                return result;
            }
        } else {
            if (!continueSequence(static_cast<unsigned char>(bytes[at]), state)) {
                result.wellFormed = false;
                return result;
            }
            if (state.needed == 0)
                result.completedSequence = true;
        }
        ++at;
    }
    return result;
}

void makeRoom(std::string& out, std::size_t extra) {
    if (out.capacity() - out.size() < extra)
        out.reserve(std::max(out.size() + extra, 2 * out.capacity()));
}

} // namespace

bool isUtf8(std::string_view bytes) {
    SequenceState state;
    return scanUtf8(bytes, state).wellFormed && state.needed == 0;
}

bool isUtf8Piece(std::string_view bytes) {
    SequenceState state;
    return scanUtf8(bytes, state).wellFormed;
}

TextEncoding EncodingGuess::feed(std::string_view bytes) {
    if (m_verdict != TextEncoding::Unknown)
        return m_verdict;
    SequenceState state{m_needed, m_low, m_high};
    const ScanResult result = scanUtf8(bytes, state);
    m_needed = state.needed;
    m_low = state.low;
    m_high = state.high;
    if (!result.wellFormed)
        m_verdict = TextEncoding::Cp1251;
    else if (result.completedSequence)
        m_verdict = TextEncoding::Utf8;
    return m_verdict;
}

TextEncoding EncodingGuess::finish() {
    if (m_verdict == TextEncoding::Unknown && m_needed > 0)
        m_verdict = TextEncoding::Cp1251;
    return m_verdict;
}

std::optional<Utf8Character> utf8CharacterAt(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (isAscii(bytes[0]))
        return Utf8Character{lead, 1};
    SequenceState state;
    if (!startSequence(lead, state))
        return std::nullopt;
    char32_t code = lead & (0x3F >> state.needed);
    std::size_t length = 1;
    while (state.needed > 0) {
        if (length == bytes.size())
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[length]);
        if (!continueSequence(byte, state))
            return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
        ++length;
    }
    return Utf8Character{code, length};
}

void appendUtf8FromCp1251(std::string& out, std::string_view cp1251) {
    std::size_t from = 0;
    std::size_t high = nextNonAscii(cp1251, 0);
    if (high == cp1251.size()) {
        out.append(cp1251);
        return;
    }
    // Cyrillic text is two bytes a letter in UTF-8.
    makeRoom(out, 2 * cp1251.size() - high);
    while (high < cp1251.size()) {
        out.append(cp1251.data() + from, high - from);
        const Utf8Bytes& encoded = highBytesInUtf8[static_cast<unsigned char>(cp1251[high]) - 0x80];
        out.append(encoded.bytes, encoded.size);
        from = high + 1;
        high = nextNonAscii(cp1251, from);
    }
    out.append(cp1251.data() + from, high - from);
}

void appendCp1251FromUtf8(std::string& out, std::string_view utf8) {
    makeRoom(out, utf8.size());
    std::size_t from = 0;
    std::size_t high = nextNonAscii(utf8, 0);
    while (high < utf8.size()) {
        out.append(utf8.data() + from, high - from);
        // One well-formed sequence, or one byte of an ill-formed one.
        const std::optional<Utf8Character> character = utf8CharacterAt(utf8.substr(high));
        out += character ? cp1251ByteOf(character->code) : '?';
        from = high + (character ? character->length : 1);
        high = nextNonAscii(utf8, from);
    }
    out.append(utf8.data() + from, high - from);
}

} // namespace velor::text
