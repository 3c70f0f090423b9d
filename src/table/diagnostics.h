#pragma once

#include <span>
#include <string>
#include <vector>

// What working out a file has to tell the user, handed to whoever shows it:
// the library only reports, the command line words and prints it and picks
// the exit status from it.

namespace velor::table {

struct Diagnostic {
    enum class Kind {
        Warning,     // the row (or the header) was worked out, but look at it
        RowFailed,   // the row could not be worked out; the rest go on
        Unusable,    // the file cannot be worked out at all; nothing was written
        WriteFailed, // the output could not be written; work stopped there
    };
    long line = 0; // the line of the file it is about; 0 for the file as a whole
    Kind kind = Kind::Warning;
    std::string text; // in Russian; for WriteFailed the system's reason
};

class DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;
    virtual void report(const Diagnostic& diagnostic) = 0;
};

// Diagnostics passed on as they come, and kept besides (for a report of them).
class KeptDiagnostics : public DiagnosticSink {
public:
    explicit KeptDiagnostics(DiagnosticSink& next) : m_next(next) {}
    void report(const Diagnostic& diagnostic) override {
        m_kept.push_back(diagnostic);
        m_next.report(diagnostic);
    }
    std::span<const Diagnostic> kept() const { return m_kept; }

private:
    DiagnosticSink& m_next;
    std::vector<Diagnostic> m_kept;
};

} // namespace velor::table
