#include "files/network_file.h"

#include "files/network_text.h"
#include "files/system_reason.h"
#include "system/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

namespace velor::files {
namespace {

// The first reason a file cannot be read, as velor-calc words it.
class FirstUnusable : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic& diagnostic) override {
        if (diagnostic.kind == table::Diagnostic::Kind::Unusable && reason.empty())
            reason = diagnostic.text;
    }
    std::string reason;
};

using Closed = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file's bytes; nothing, errno set, when they cannot all be read.
std::optional<std::string> wholeFile(const std::string& path) {
    const Closed file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        bytes.append(chunk.data(), read);
    if (std::ferror(file.get())) {
        if (errno == 0)
            errno = EIO;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

NetworkFile::NetworkFile(network::Model model) : m_model(std::move(model)) {}

NetworkFile::NetworkFile(network::Model model, table::FileLayout layout)
    : m_model(std::move(model)), m_style(styleOf(m_model, layout)) {
    // Kept only where it gives the file back as it was read: a file the
    // reader split otherwise (a carriage return alone, a field cut for its
    // length) is written anew in its own style.
    try {
        if (networkText(m_model, m_style, &layout) == layout.bytes())
            m_layout.emplace(std::move(layout));
    } catch (const Unwritable&) {
    }
}

OpenedNetwork NetworkFile::open(const std::string& path, network::NetworkSettings settings) {
    errno = 0;
    std::optional<std::string> bytes = wholeFile(path);
    if (!bytes)
        return {std::nullopt, "не удалось открыть " + path + ": " + systemReason(errno)};
    return read(std::move(*bytes), path, std::move(settings));
}

OpenedNetwork NetworkFile::read(std::string bytes, const std::string& name,
                                network::NetworkSettings settings) {
    FirstUnusable unusable;
    std::optional<network::Model> model =
        network::Model::read(bytes, unusable, text::TextEncoding::Unknown, std::move(settings));
    if (!model)
        return {std::nullopt, name + ": " + unusable.reason};
    const char delimiter = model->input().delimiter;
    return {NetworkFile(std::move(*model), table::FileLayout(std::move(bytes), delimiter)), {}};
}

std::string NetworkFile::text() const {
    return networkText(m_model, m_style, m_layout ? &*m_layout : nullptr);
}

std::string NetworkFile::save(const std::string& path) {
    std::string bytes;
    try {
        bytes = text();
    } catch (const Unwritable& unwritable) {
        return "не удалось записать " + path + ": " + unwritable.what();
    }
    system::StagedFile file(path);
    if (!file.opened())
        return "не удалось открыть для записи " + path + ": " + systemReason(errno);
    std::FILE* stream = file.stream();
    if (!stream)
        return "не удалось записать " + path + ": " + systemReason(errno);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() || !file.putInPlace())
        return "не удалось записать " + path + ": " + systemReason(errno != 0 ? errno : EIO);
    // The file saved is the one its lines are kept to from now on.
    m_layout.emplace(std::move(bytes), m_style.delimiter);
    return {};
}

} // namespace velor::files
