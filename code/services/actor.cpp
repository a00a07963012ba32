/*
 * Reads and writes an actor's fields by name. A name in the member table leads to a C++ member,
 * whose type selects the conversion; other names go to a table of the actor's own, which is
 * created at the first such write. Destroying the actor also removes its scene node.
 */
#include "code/services/actor.h"

#include <variant>

namespace sablecrest {
namespace {

using Member = std::variant<double Actor::*, std::int64_t Actor::*, std::optional<double> Actor::*, bool Actor::*,
                            std::string Actor::*>;

struct NamedMember {
    std::string_view name;
    Member member;
};

// clang-format off
constexpr NamedMember members[] = {
    {"speed", &Actor::speed}, {"sizeR", &Actor::sizeR}, {"scale", &Actor::scale},
    {"psid", &Actor::psid},   {"bid", &Actor::bid},     {"team", &Actor::team},
    {"hp", &Actor::hp},       {"hpmax", &Actor::hpmax},
    {"invincible", &Actor::invincible}, {"is_boss", &Actor::is_boss},
    {"iname", static_cast<std::string Actor::*>(&Actor::iname)},
};

// A value that is not a number leaves the old one in place.
void store(double& member, ValueView value)                { member = value.number_or(member); }
void store(std::int64_t& member, ValueView value)          { member = value.integer_or(); }
// Here a value that is not a number clears the member, so absence can be stored.
void store(std::optional<double>& member, ValueView value) { member = value.is_number() ? std::optional(value.number()) : std::nullopt; }
void store(bool& member, ValueView value)                  { member = static_cast<bool>(value); }
void store(std::string& member, ValueView value)           { member = std::string(value.text_or(member)); }
// clang-format on

const Member* member_named(std::string_view name) {
    for (const NamedMember& entry : members) {
        if (entry.name == name) return &entry.member;
    }
    return nullptr;
}

}  // namespace

// The scene node's render callback points at the actor.
Actor::~Actor() {
    if (sceneNode) sceneNode->remove();
}

Value Actor::field(std::string_view name) const {
    const Member* member = member_named(name);
    return member ? std::visit([this](auto held) { return Value(this->*held); }, *member) : other_fields_[name];
}

void Actor::set_field(std::string_view name, ValueView value) {
    if (const Member* member = member_named(name)) {
        // The visit picks the `store` overload by the member's type. Returning here keeps the name
        // out of the other table, where `field` would not look for it.
        return std::visit([&](auto held) { store(this->*held, value); }, *member);
    }
    if (!other_fields_) other_fields_ = Value::table();
    other_fields_.set(name, value);
}

}  // namespace sablecrest
