#pragma once
// One-at-a-time file downloads (text, images, data) into the cache folder of the data folder.

#include "platform/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

namespace korvel {

struct HttpResponse;

/// 1: the file is in place (downloaded or already cached); -1: the download or the write failed.
using onDownloadFile = std::function<void(int state)>;

struct Object4DownloadUtil {
    std::string url;
    std::string path;
    int typeData = 0; // 0 text, 1 image, 2 data
    onDownloadFile cb;
};

class DownLoadUtil : public Component {
public:
    static Handle<DownLoadUtil> Instance;

    /// The cache folder: the persistent data folder followed by "/caches".
    [[nodiscard]] static std::string pathCache();
    static void checkDirecCache();

    /// An empty path (two characters or fewer) means the cache file named from the URL. Without a registered
    /// instance nothing happens and no callback comes.
    static void downloadText(const std::string& url, const std::string& path, onDownloadFile cb);
    static void downloadImg(const std::string& url, const std::string& path, onDownloadFile cb);
    static void downloadData(const std::string& url, const std::string& path, onDownloadFile cb);

    bool isloading = false;
    std::deque<Object4DownloadUtil> listLoad;

protected:
    void onCreate() override;

private:
    static void download(const char* logName, const std::string& url, const std::string& path, int type,
                         onDownloadFile cb);
    void doDownloadData(Object4DownloadUtil request);
    void finish(const Object4DownloadUtil& request, const HttpResponse& response);

    onDownloadFile _cb;
};

} // namespace korvel
