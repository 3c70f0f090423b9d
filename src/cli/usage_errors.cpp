#include "cli/usage_errors.h"

namespace velor::cli {
namespace {

// What follows "…: " in CLI11's English text: the arguments or the option it
// is about.
std::string after(const std::string& text, const char* separator) {
    const std::size_t at = text.find(separator);
    return at == std::string::npos ? text : text.substr(at + std::string(separator).size());
}

std::string before(const std::string& text, char separator) {
    return text.substr(0, text.find(separator));
}

} // namespace

std::string commandList(const CLI::App& app) {
    std::string list;
    for (const CLI::App* command : app.get_subcommands({}))
        (list += list.empty() ? "" : ", ") += command->get_name();
    return list;
}

std::string usageMessage(const CLI::Error& error, const CLI::App& app) {
    const std::string text = error.what();
    // A failure inside a command is told by that command's App.
    const bool noCommand = app.get_parent() == nullptr && app.get_subcommands().empty();
    if (noCommand && dynamic_cast<const CLI::RequiredError*>(&error))
        return "не задана команда; команды: " + commandList(app);
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::string extras = after(text, ": ");
        if (noCommand && !extras.starts_with("-"))
            return "неизвестная команда «" + before(extras, ' ') +
                   "»; команды: " + commandList(app);
        return "неизвестный параметр или лишний аргумент: " + extras;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        return "у параметра " + before(text, ':') + " нет значения";
    if (dynamic_cast<const CLI::ValidationError*>(&error))
        return text; // ours, in Russian already
    return "ошибка в командной строке: " + text;
}

} // namespace velor::cli
