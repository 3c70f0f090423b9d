#pragma once

#include "files/file_style.h"
#include "network/model.h"
#include "network/network_settings.h"
#include "table/file_layout.h"

#include <optional>
#include <string>

// A network as the window keeps it: its model, and how its file was written,
// so that saving it writes the file back as it came, its unchanged lines byte
// for byte. What cannot be done comes back as Russian text for a message box.
//
//   files::OpenedNetwork opened = files::NetworkFile::open("сеть.csv");
//   if (!opened.file)
//       dialogs.error(opened.failure);
//   opened.file->model().setCell(3, 3, "1,5");
//   if (const std::string failure = opened.file->save("сеть.csv"); !failure.empty())
//       dialogs.error(failure);

namespace velor::files {

struct OpenedNetwork;

class NetworkFile {
public:
    // A network that has no file yet: saved as a FileStyle made anew says.
    explicit NetworkFile(network::Model model);

    // The file read whole; the failure in Russian when it cannot be.
    static OpenedNetwork open(const std::string& path, network::NetworkSettings settings = {});
    // The same of a file's bytes; name: what the failure calls it.
    static OpenedNetwork read(std::string bytes, const std::string& name,
                              network::NetworkSettings settings = {});

    // Edit and compute it as it is; what is saved is what it holds then.
    network::Model& model() { return m_model; }
    const network::Model& model() const { return m_model; }
    const FileStyle& style() const { return m_style; }

    // The bytes save() writes.
    std::string text() const;
    // Written beside path and put in its place once whole: a failure leaves
    // the file that was there as it was. Empty when saved, else why not, in
    // Russian. Once saved, the file saved is the one kept to.
    std::string save(const std::string& path);

private:
    NetworkFile(network::Model model, table::FileLayout layout);

    network::Model m_model;
    // Nothing for a network with no file yet, or a file read otherwise than
    // its bytes are laid out here (kept, it would write what was not read).
    std::optional<table::FileLayout> m_layout;
    FileStyle m_style;
};

struct OpenedNetwork {
    std::optional<NetworkFile> file;
    std::string failure; // in Russian, when there is no file
};

} // namespace velor::files
