/*
 * Holds the description of a record class and answers two questions about it: where a member
 * stands, and whether two descriptions match. Member order is part of the description.
 */
#include "engine/io/NrbfClass.h"

namespace engine {

NrbfClass::NrbfClass(std::string assemblyName, std::string className, std::vector<Member> members)
    : m_assembly(std::move(assemblyName)), m_name(std::move(className)), m_members(std::move(members)) {}

std::shared_ptr<const NrbfClass> NrbfClass::Make(std::string assemblyName, std::string className,
                                                 std::vector<Member> members) {
    return std::make_shared<const NrbfClass>(std::move(assemblyName), std::move(className), std::move(members));
}

// A linear search for the exact, case-sensitive name; with duplicate names the first one wins.
int NrbfClass::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i].name == member) return static_cast<int>(i);
    return -1;
}

bool NrbfClass::SameAs(const NrbfClass& other) const {
    // The equal member count checked here is what lets the loop below index both lists.
    if (m_name != other.m_name || m_assembly != other.m_assembly || m_members.size() != other.m_members.size())
        return false;
    for (size_t i = 0; i < m_members.size(); ++i) {
        // Compared position by position, so {count, type} and {type, count} are different classes.
        if (m_members[i].name != other.m_members[i].name || !m_members[i].type.SameAs(other.m_members[i].type))
            return false;
    }
    return true;
}

} // namespace engine
