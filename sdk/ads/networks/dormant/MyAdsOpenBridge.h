#pragma once
// The bridge of an in-house open ad named by a file path. Nothing in the game subscribes to it or calls it yet:
// it checks the path and passes on what a plugin reports to it by message.

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace korvel {

class MyAdsOpenIF {
public:
    virtual ~MyAdsOpenIF() = default;
    virtual void load(const std::string& path, bool isCache) = 0;
    virtual bool show(const std::string& path, int flagBtNo, int isFull) = 0;
    virtual void loadAndShow(const std::string& path, bool isCache, int flagBtNo, int isFull) = 0;
};

class MyAdsOpenBridge : public Component, public MyAdsOpenIF {
public:
    static inline Handle<MyAdsOpenBridge> Instance;
    static inline Event<> onLoaded;
    static inline Event<const std::string&> onLoadFail;
    static inline Event<> onOpen;
    static inline Event<> onClose;

    /// A path of at most 4 characters cannot name a house ad.
    void load(const std::string& path, bool isCache) override;
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    static void CBLoaded() { onLoaded.raise(); }
    static void CBLoadFail(const std::string& err) { onLoadFail.raise(err); }
    static void CBOpen() { onOpen.raise(); }
    static void CBClose() { onClose.raise(); }

protected:
    void onCreate() override;
};

/// The plain command target on a phone: it passes nothing to Java.
class MyAdsOpenAndroid final : public MyAdsOpenIF {
public:
    static constexpr std::string_view MyAdsOpenName = "korvel.plugin.myopenads.MyAdsOpen";
    static constexpr std::string_view IFMyAdsOpenName = "korvel.plugin.myopenads.IFMyAdsOpen";

    void load(const std::string&, bool) override {}
    bool show(const std::string&, int, int) override { return false; }
    void loadAndShow(const std::string&, bool, int, int) override {}

    void onLoaded() const;
    void onLoadFail(const std::string& err) const;
    void onStart() const;
    void onClose() const;
};

} // namespace korvel
