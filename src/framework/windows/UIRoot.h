#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"

namespace kerbside {

/// A handle to a part of a window that lives as long as the window does. A handler that has just closed its own
/// window may go on using it through `->` and `*`, harmlessly, since both are freed only at the end of the frame.
template <class T>
class WindowPart : public Handle<T> {
public:
    WindowPart() = default;
    explicit WindowPart(T* object) : Handle<T>(object), part(object) {}

    T* operator->() const { return part; }
    T& operator*() const { return *part; }

private:
    T* part = nullptr;
};

/// What windows and areas share: a scene object, and the controls that are bound to its descendants by name.
class UIRoot : public Object {
public:
    /// A member that AutoLinkUI fills; see Ui.
    class Binding {
    protected:
        Binding(UIRoot* root, std::string_view objectName, bool mayBeAbsent)
            : childName(objectName), optional(mayBeAbsent) {
            root->bindings.push_back(this);
        }
        Binding(const Binding&) = delete;
        ~Binding() = default;

    private:
        friend class UIRoot;
        /// False if the object lacks the component.
        virtual bool BindTo(GameObject& object) = 0;

        std::string_view childName;
        bool optional;
    };

    WindowPart<GameObject> rootObj;

protected:
    /// Binds each control to the first object of its name that has its kind of component: the root, then depth first,
    /// active or not. A control that is missing is logged as an error, unless it is optional.
    void AutoLinkUI(GameObject& root);

private:
    std::vector<Binding*> bindings;
};

/// A bound control, one line in a window or area class. T is a component, or GameObject for the object itself; it must
/// be a complete type where the class's constructor is compiled.
///
///     Ui<Button> ui_CloseBtn{this, "CloseBtn"};
template <class T, bool Optional = false>
class Ui final : public WindowPart<T>, private UIRoot::Binding {
public:
    Ui(UIRoot* root, const char* objectName) : Binding(root, objectName, Optional) {}

private:
    bool BindTo(GameObject& object) override {
        WindowPart<T>& bound = *this;
        if constexpr (std::is_same_v<T, GameObject>) {
            bound = WindowPart<T>(&object);
        } else {
            bound = WindowPart<T>(object.GetComponent<T>());
        }
        return static_cast<bool>(bound);
    }
};

/// A control that a model may lack. Test it before use.
template <class T>
using OptionalUi = Ui<T, true>;

}  // namespace kerbside
