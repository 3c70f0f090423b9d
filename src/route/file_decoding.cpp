/*
 * Turns a file's bytes, read in pieces, into UTF-8 text: Cp1251 is converted, anything else is
 * passed through. The encoding is the one given, else the guess fed with the pieces. While the
 * guess is undecided, trailing bytes that may be a cut UTF-8 sequence are held back and joined to
 * the next piece; finish() returns whatever is still held.
 */
#include "route/file_decoding.h"

namespace velor::route {
namespace {

// A UTF-8 sequence is at most four bytes: what may be one cut short.
std::size_t cutShortAtTheEnd(std::string_view bytes) {
    std::size_t count = 0;
    // At most three trailing bytes at or above 0x80 are held; a piece ending in 0xD0 holds one
    // byte.
    while (count < 3 && count < bytes.size() &&
           static_cast<unsigned char>(bytes[bytes.size() - 1 - count]) >= 0x80)
        ++count;
    return count;
}

} // namespace

TextEncoding FileDecoding::encoding() const {
    return m_given != TextEncoding::Unknown ? m_given : m_guess.verdict();
}

std::string_view FileDecoding::decode(std::string_view bytes) {
    if (encoding() == TextEncoding::Unknown)
        m_guess.feed(bytes); // each byte once: the guess keeps what a piece cut short
    std::string_view text = bytes;
    if (!m_waiting.empty()) {
        m_joined.assign(m_waiting);
        m_joined.append(bytes);
        m_waiting.clear();
        text = m_joined;
    }
    if (encoding() == TextEncoding::Unknown) {
        const std::size_t held = cutShortAtTheEnd(text);
        m_waiting.assign(text.substr(text.size() - held));
        text.remove_suffix(held);
    }
    return decoded(text);
}

std::string_view FileDecoding::finish() {
    if (m_given == TextEncoding::Unknown)
        m_guess.finish();
    m_joined.assign(m_waiting);
    m_waiting.clear();
    return decoded(m_joined);
}

std::string_view FileDecoding::decoded(std::string_view bytes) {
    // The view returned points into the caller's bytes, m_joined or m_decoded, and holds only
    // until the next call.
    if (encoding() != TextEncoding::Cp1251)
        return bytes;
    m_decoded.clear();
    appendUtf8FromCp1251(m_decoded, bytes);
    return m_decoded;
}

} // namespace velor::route
