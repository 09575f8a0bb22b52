// The table in which a screen or widget says what it takes from its layout. docs/screens.md has an example.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/Button.h"

class VQCCBNodeHelper;
class VQLabel;

// What a tap does. Unless told otherwise it first asks IsCanOperate(), then clicks, then runs the handler.
class VQTap {
public:
    static constexpr const char* kClickSound = "1_button";

    explicit VQTap(engine::Button::Handler handler = {}) : m_handler(std::move(handler)) {}

    VQTap& Unguarded();
    VQTap& Sound(std::string name);
    VQTap& Silent() { return Sound({}); }

    void Run(engine::Button& sender, bool canOperate) const;

private:
    engine::Button::Handler m_handler;
    std::string m_sound = kClickSound;
    bool m_guarded = true;
};

class VQBindings {
public:
    static constexpr const char* kMissing = "Miss control!";

    explicit VQBindings(engine::Node& owner) : m_owner(owner) {}

    // ---- Members, filled before OnNodeLoaded() and AfterCreate(). A node of another kind is reported and left out;
    // a Handle<VQLabel> wraps its label.

    // A layout without it is reported, and the process ends with `complaint`.
    template <class T>
    void Member(std::string name, engine::Handle<T>& member, const char* complaint = kMissing) {
        m_members.push_back({std::move(name), complaint, [&member](engine::Node& node) { return Take(node, member); }});
    }
    // Stays null when the layout has none.
    template <class T>
    void Optional(std::string name, engine::Handle<T>& member) {
        Member(std::move(name), member, nullptr);
    }
    // The "%d" of `pattern` counts from `first`: Members("m_pCell%d", m_cells).
    template <class T, std::size_t N>
    void Members(const char* pattern, std::array<engine::Handle<T>, N>& members, int first = 1,
                 const char* complaint = kMissing) {
        for (engine::Handle<T>& member : members) Member(Numbered(pattern, first++), member, complaint);
    }
    template <class T, std::size_t N>
    void Optionals(const char* pattern, std::array<engine::Handle<T>, N>& members, int first = 1) {
        Members(pattern, members, first, nullptr);
    }

    // ---- Handlers: a method of the owner or a callable, taking the engine::Button or nothing. They never outlive
    // the owner, so a callable may capture `this`.

    template <class Handler>
    VQTap& Tap(const std::string& selector, Handler handler) {
        return m_taps[selector] = VQTap(Adapt(std::move(handler)));
    }
    // The back key, guarded like a tap.
    template <class Handler>
    VQTap& BackKey(Handler handler) {
        m_owner.setBackKeyEnabled(true);
        return Tap(kBackKey, std::move(handler));
    }
    // A timeline's <call> keyframe; never guarded.
    template <class Handler>
    void Callback(const std::string& name, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            m_callbacks[name] = [owner = OwnerOf(handler), handler] { (owner->*handler)(); };
        } else {
            m_callbacks[name] = std::move(handler);
        }
    }

private:
    friend class VQLayoutOwner;

    static constexpr const char* kBackKey = "<back key>";

    struct MemberRow {
        std::string name;
        const char* complaint;  // null for an optional member
        std::function<bool(engine::Node&)> take;
    };

    template <class T>
    static bool Take(engine::Node& node, engine::Handle<T>& member) {
        member = dynamic_cast<T*>(&node);
        return static_cast<bool>(member);
    }
    static bool Take(engine::Node& node, engine::Handle<VQLabel>& member);
    static std::string Numbered(const char* pattern, int number);

    template <class Method, class Owner>
    Owner* OwnerOf(Method Owner::*) const {
        return &dynamic_cast<Owner&>(m_owner);
    }
    template <class Handler>
    engine::Button::Handler Adapt(Handler handler) const {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return [owner = OwnerOf(handler), handler](engine::Button& sender) { Call(sender, handler, owner); };
        } else {
            return [handler](engine::Button& sender) { Call(sender, handler); };
        }
    }
    template <class... Callee>
    static void Call([[maybe_unused]] engine::Button& sender, const Callee&... callee) {
        if constexpr (std::is_invocable_v<const Callee&...>) {
            std::invoke(callee...);
        } else {
            std::invoke(callee..., sender);
        }
    }

    void FillMembers(const VQCCBNodeHelper& nodes) const;

    engine::Node& m_owner;
    std::vector<MemberRow> m_members;
    std::map<std::string, VQTap> m_taps;
    std::map<std::string, std::function<void()>> m_callbacks;
};
