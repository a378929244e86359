#pragma once
// One instance of a screen or popup type: found among the manager's existing children (or its cache), else made
// from the manager's templates. TmpScreen is an empty screen over it.

#include "sdk/ui/screens/PopupManager.h"
#include "sdk/ui/screens/ScreenManager.h"

namespace korvel {

template <class T>
class SingletonScreen : public BaseScreen {
public:
    static inline Handle<T> _instance;

    static T* Instance() {
        if (auto* found = _instance.tryGet()) return found;
        auto* manager = ScreenManager::Instance();
        if (!manager) return nullptr;
        T* found = manager->template CheckExistScreen<T>();
        if (!found) found = manager->template CheckInstanceScreenPrebab<T>();
        _instance = found;
        return found;
    }
    static T* CheckInstance() {
        if (auto* found = _instance.tryGet()) return found;
        auto* manager = ScreenManager::Instance();
        T* found = manager ? manager->template CheckExistScreen<T>() : nullptr;
        _instance = found;
        return found;
    }
};

template <class T>
class SingletonPopup : public BasePopup {
public:
    static inline Handle<T> _instance;

    static T* Instance() {
        if (auto* found = _instance.tryGet()) return found;
        auto* manager = PopupManager::Instance();
        if (!manager) return nullptr;
        T* found = manager->template CheckExistPopup<T>();
        if (!found) found = manager->template CheckInstancePopupPrebab<T>();
        _instance = found;
        return found;
    }
    static T* CheckInstance() {
        if (auto* found = _instance.tryGet()) return found;
        auto* manager = PopupManager::Instance();
        T* found = manager ? manager->template CheckExistPopup<T>() : nullptr;
        _instance = found;
        return found;
    }
};

class TmpScreen final : public SingletonScreen<TmpScreen> {};

} // namespace korvel

/// The framework under the name its screens are written against.
namespace GamePlugins {
using korvel::BasePopup;
using korvel::BaseScreen;
using korvel::PopupManager;
using korvel::ScreenManager;
using korvel::ScreenStatus;
using korvel::SingletonPopup;
using korvel::SingletonScreen;
using korvel::TmpScreen;
} // namespace GamePlugins
