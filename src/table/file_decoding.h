#pragma once

#include "text/text_encoding.h"

#include <string>
#include <string_view>

// A file's bytes as UTF-8, whichever of its two encodings it came in:
// told from its first bytes above ASCII unless the user said which.

namespace velor::table {

class FileDecoding {
public:
    // Unknown: tell it from the file.
    explicit FileDecoding(text::TextEncoding given) : m_given(given) {}

    // The next bytes as UTF-8; valid until the next call. Until the encoding
    // is known (a UTF-8 sequence cut by the piece's end), what follows the
    // first byte above ASCII waits for the next piece.
    std::string_view decode(std::string_view bytes);
    // What is left at the file's end.
    std::string_view finish();
    // What the file is in; Unknown while it has been ASCII alone.
    text::TextEncoding encoding() const;

private:
    std::string_view decoded(std::string_view bytes);

    text::TextEncoding m_given;
    text::EncodingGuess m_guess;
    std::string m_waiting; // held back from the last piece
    std::string m_joined;  // what waited, and the next piece
    std::string m_decoded;
};

} // namespace velor::table
