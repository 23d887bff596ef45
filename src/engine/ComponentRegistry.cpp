/*
 * Maps type names to component factories and runs the stored callbacks that reset, save and
 * restore program-wide values.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::add(std::string_view typeName, Factory factory) {
    // Adding a name again replaces its factory.
    factories_.insert_or_assign(std::string(typeName), std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view typeName) const {
    const auto found = factories_.find(typeName);
    return found == factories_.end() ? nullptr : found->second();
}

bool ComponentRegistry::has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

void ComponentRegistry::onNewWorld(std::function<void()> reset) { newWorldResets_.push_back(std::move(reset)); }

void ComponentRegistry::startNewWorld() const {
    for (const std::function<void()>& reset : newWorldResets_) {
        reset();
    }
}

std::function<void()> ComponentRegistry::keepProgramValues() const {
    std::vector<std::function<void()>> restores;
    for (const auto& keep : keepers_) {
        // Calling the keeper copies the value now; the function it returns writes that copy back
        // later. A value of 3 that becomes 7 afterwards is 3 again once the result runs.
        restores.push_back(keep());
    }
    return [restores = std::move(restores)] {
        for (const std::function<void()>& restore : restores) {
            restore();
        }
    };
}

}  // namespace engine
