/*
 * Folds a name into a fixed buffer: leading spaces skipped, each inner run of spaces made one
 * space, ASCII capitals and two-byte Cyrillic and Greek capitals lowered, with fits() false when
 * the buffer would overflow.
 */
#include "text/name_folding.h"

#include "text/spaces.h"

namespace velor::text {
namespace {

// The small letter of a two-byte capital, in the same two bytes; the pair as it
// is for any other.
void foldPair(unsigned char& lead, unsigned char& trail) {
    if (lead == 0xD0) {
        if (trail >= 0x80 && trail <= 0x8F) { // Ѐ..Џ, Ё among them
            lead = 0xD1;
            trail += 0x10;
        } else if (trail >= 0x90 && trail <= 0x9F) { // А..П
            trail += 0x20;
        } else if (trail >= 0xA0 && trail <= 0xAF) { // Р..Я
            lead = 0xD1;
            trail -= 0x20;
        }
    } else if (lead == 0xCE) {
        if (trail >= 0x91 && trail <= 0x9F) { // Α..Ο
            trail += 0x20;
        } else if (trail >= 0xA0 && trail <= 0xA9 && trail != 0xA2) { // Π..Ω
            lead = 0xCF;
            trail -= 0x20;
        }
    }
}

} // namespace

FoldedName::FoldedName(std::string_view name) {
    std::size_t at = 0;
    while (const std::size_t space = spaceAt(name, at))
        at += space;
    bool spaceBefore = false;
    while (at < name.size()) {
        if (const std::size_t space = spaceAt(name, at)) {
            // The space is written only when a non-space byte follows, so trailing spaces leave
            // nothing.
            spaceBefore = true;
            at += space;
            continue;
        }
        auto lead = static_cast<unsigned char>(name[at]);
        // Only a 0xD0 or 0xCE lead with a byte after it is folded as a pair; one at the name's end
        // is copied alone.
        const bool pair = (lead == 0xD0 || lead == 0xCE) && at + 1 < name.size();
        // Checked before writing: on overflow the name is abandoned, text() holding the part
        // folded so far.
        if (m_size + (spaceBefore ? 1 : 0) + (pair ? 2 : 1) > room) {
            m_fits = false;
            return;
        }
        if (spaceBefore) {
            m_bytes[m_size++] = ' ';
            spaceBefore = false;
        }
        if (pair) {
            auto trail = static_cast<unsigned char>(name[at + 1]);
            foldPair(lead, trail);
            m_bytes[m_size++] = static_cast<char>(lead);
            m_bytes[m_size++] = static_cast<char>(trail);
            at += 2;
        } else {
            // Other bytes, in other sequences too, are copied unchanged.
            m_bytes[m_size++] =
                lead >= 'A' && lead <= 'Z' ? static_cast<char>(lead - 'A' + 'a') : name[at];
            ++at;
        }
    }
}

} // namespace velor::text
