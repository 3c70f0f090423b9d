/*
 * Turns a file's pieces into UTF-8: bytes feed the encoding guess until its verdict, ASCII goes
 * through at once, and everything from the first byte above ASCII waits, joined to the next piece,
 * until the encoding is known; finish settles the guess and gives out what waited.
 */
#include "table/file_decoding.h"

namespace velor::table {
namespace {

std::size_t firstAboveAscii(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (static_cast<unsigned char>(bytes[at]) >= 0x80)
            return at;
    return bytes.size();
}

} // namespace

text::TextEncoding FileDecoding::encoding() const {
    return m_given != text::TextEncoding::Unknown ? m_given : m_guess.verdict();
}

std::string_view FileDecoding::decode(std::string_view bytes) {
    if (encoding() == text::TextEncoding::Unknown)
        m_guess.feed(bytes); // each byte once: the guess keeps what a piece cut short
    std::string_view text = bytes;
    if (!m_waiting.empty()) {
        m_joined.assign(m_waiting);
        m_joined.append(bytes);
        m_waiting.clear();
        text = m_joined;
    }
    // Asked again, since the bytes just fed may have settled the verdict.
    if (encoding() == text::TextEncoding::Unknown) {
        // Only ASCII goes on before the verdict: it reads the same either way.
        const std::size_t held = firstAboveAscii(text);
        m_waiting.assign(text.substr(held));
        text.remove_suffix(text.size() - held);
    }
    return decoded(text);
}

std::string_view FileDecoding::finish() {
    if (m_given == text::TextEncoding::Unknown)
        m_guess.finish();
    m_joined.assign(m_waiting);
    m_waiting.clear();
    return decoded(m_joined);
}

// Only Cp1251 is converted; UTF-8, and Unknown while all was ASCII, pass through as they are.
std::string_view FileDecoding::decoded(std::string_view bytes) {
    if (encoding() != text::TextEncoding::Cp1251)
        return bytes;
    m_decoded.clear();
    text::appendUtf8FromCp1251(m_decoded, bytes);
    return m_decoded;
}

} // namespace velor::table
