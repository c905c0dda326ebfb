/*
 * Carries out at run time what the description of a type declares: reading, copying and remapping
 * fields, and finding operations. Each type stores only what it adds and reaches the rest through
 * its base, converting the instance's address on the way, as a base may lie at another offset.
 * Copying, remapping and finishing do the base first, whereas lookups by name start at the type
 * itself, so its own entry hides one of the base.
 */
#include "engine/content/Type.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {
// Initialized before any dynamic initialization, so a `Type` made by a static of another file
// still gets a proper id.
constinit std::size_t g_TypeCount = 0;
}

Type::Type(const std::type_info& info) : m_FullName(FullTypeName(info)), m_Id(g_TypeCount++) {}

Type::~Type() = default;

void Type::AddField(const Field& field) {
    m_Fields.push_back(field);
}

void Type::AddOperation(const Operation& operation) {
    m_Operations.push_back(operation);
}

void Type::AddRequired(const Type& (*typeOf)()) {
    m_Required.push_back(typeOf);
}

bool Type::IsA(const Type& other) const {
    return this == &other || (m_Base && m_Base->IsA(other));
}

void Type::LearnKinship(const Type& wanted, bool is) const {
    // Makes room for all types known so far, so that later questions seldom resize. With 40 types,
    // an empty table gets 40 slots at once, `Unknown` until learnt.
    if (wanted.m_Id >= m_Kinship.size()) m_Kinship.resize(std::max(wanted.m_Id + 1, g_TypeCount), Kinship::Unknown);
    m_Kinship[wanted.m_Id] = is ? Kinship::Is : Kinship::IsNot;
}

std::vector<const Type*> Type::Required() const {
    std::vector<const Type*> required = m_Base ? m_Base->Required() : std::vector<const Type*>{};
    // The functions are called only now, not while the type is described, so two types can require
    // each other without their descriptions recursing.
    for (const auto typeOf : m_Required) required.push_back(&typeOf());
    return required;
}

void Type::Read(void* instance, const Value& map, std::initializer_list<std::string_view> skipped) const {
    // A reader takes the whole map, and `skipped` has no effect on it.
    if (m_Reader) return m_Reader(instance, map);
    for (const Value& entry : map.Entries()) {
        if (std::ranges::find(skipped, entry.Key()) == skipped.end()) ReadField(instance, entry);
    }
}

void Type::ReadField(void* instance, const Value& entry) const {
    for (const Type* type = this; type; type = type->m_Base) {
        const auto field = std::ranges::find(type->m_Fields, entry.Key(), &Field::name);
        if (field != type->m_Fields.end()) return field->read(field->pointer, instance, entry);
        // Keeps `instance` in step with `type`, since a field's function casts it to exactly the
        // type that declared the field.
        if (type->m_Base) instance = type->m_ToBase(instance);
    }
    std::vector<std::string_view> names;
    for (const Type* type = this; type; type = type->m_Base) {
        for (const Field& field : type->m_Fields) names.push_back(field.name);
    }
    entry.Fail(fmt::format("unknown field; {} has: {}", m_FullName, fmt::join(names, ", ")));
}

void Type::CopyFields(void* instance, const void* source) const {
    if (m_Base) m_Base->CopyFields(m_ToBase(instance), m_ToBase(const_cast<void*>(source)));
    for (const Field& field : m_Fields) {
        // A shorthand has no copy function; the members it filled are copied as fields themselves.
        if (field.copy) field.copy(field.pointer, instance, source);
    }
}

void Type::RemapFields(void* instance, const Remapper& remapper) const {
    if (m_Base) m_Base->RemapFields(m_ToBase(instance), remapper);
    for (const Field& field : m_Fields) {
        if (field.remap) field.remap(field.pointer, instance, remapper);
    }
}

void Type::FinishLoading(void* instance) const {
    if (m_Base) m_Base->FinishLoading(m_ToBase(instance));
    if (m_AfterLoad) m_AfterLoad(instance);
}

bool Type::HasOperation(std::string_view name) const {
    return FindOperation(name) != nullptr;
}

Type::BoundOperation Type::Bind(std::string_view name, const Value* argument) const {
    const Operation* operation = FindOperation(name);
    if (!operation) throw ContentError(fmt::format("{} has no operation {}", m_FullName, name));
    return operation->bind(operation->pointer, argument);
}

const Type::Operation* Type::FindOperation(std::string_view name) const {
    const auto operation = std::ranges::find(m_Operations, name, &Operation::name);
    if (operation != m_Operations.end()) return &*operation;
    return m_Base ? m_Base->FindOperation(name) : nullptr;
}

}  // namespace engine
