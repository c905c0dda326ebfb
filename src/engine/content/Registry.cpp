/*
 * Keeps the tables an application is put together from: type names, asset folders, the steps of a
 * frame, start-up functions and services. Registration fills them, while the find and run methods
 * only read them. Steps and start-up functions run in the order they were first added.
 */
#include "engine/content/Registry.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Registry::Entry& Registry::Entry::InFolder(std::string folder) {
    // The added slash makes only whole folder names match: a type filed under "ui" takes "ui/a"
    // but not "uikit/a".
    m_Registry.m_Folders[std::move(folder) + '/'] = &m_Type;
    return *this;
}

Registry::Entry Registry::Add(const Type& type, std::string name) {
    // `emplace` leaves an existing entry alone, so adding a type again under its name passes, and
    // only a different type under that name throws.
    const auto [entry, added] = m_Types.emplace(std::move(name), &type);
    if (entry->second != &type) {
        throw std::logic_error(fmt::format("{} and {} are both registered as \"{}\"; give one another name",
                                           entry->second->FullName(), type.FullName(), entry->first));
    }
    return {*this, type};
}

void Registry::AddStep(Phase phase, std::type_index system, std::function<void()> run) {
    // Phase and system alone identify a step; the function to run cannot be compared.
    const auto isSame = [&](const Step& step) { return step.phase == phase && step.system == system; };
    if (std::ranges::none_of(m_Steps, isSame)) m_Steps.push_back({phase, system, std::move(run)});
}

void Registry::OnStart(void (*setUp)()) {
    if (std::ranges::find(m_StartUp, setUp) == m_StartUp.end()) m_StartUp.push_back(setUp);
}

const Type* Registry::FindType(std::string_view name) const {
    const auto entry = m_Types.find(name);
    return entry == m_Types.end() ? nullptr : entry->second;
}

const Type* Registry::TypeOfFolder(std::string_view path) const {
    // In sorted order a folder comes before those inside it, so the innermost is found last.
    const Type* innermost = nullptr;
    for (const auto& [folder, type] : m_Folders) {
        if (path.starts_with(folder)) innermost = type;
    }
    return innermost;
}

void* Registry::FindService(const std::type_info& interface) const {
    const auto entry = m_Services.find(interface);
    return entry == m_Services.end() ? nullptr : entry->second();
}

void Registry::RunStartUp() const {
    for (const auto setUp : m_StartUp) setUp();
}

void Registry::RunPhase(Phase phase) const {
    for (const Step& step : m_Steps) {
        if (step.phase == phase) log::Guard("a system of the engine", step.run);
    }
}

}  // namespace engine
