#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/NrbfType.h"

namespace engine {

// A serialisable record class as the stream names it: its assembly, its full
// class name and its members in declaration order.
class NrbfClass {
public:
    struct Member {
        std::string name;
        NrbfType type;
    };

    NrbfClass(std::string assemblyName, std::string className, std::vector<Member> members);
    static std::shared_ptr<const NrbfClass> Make(std::string assemblyName, std::string className,
                                                 std::vector<Member> members);

    const std::string& AssemblyName() const { return m_assembly; }
    const std::string& ClassName() const { return m_name; }
    const std::vector<Member>& Members() const { return m_members; }
    // -1 when there is no such member.
    int IndexOf(std::string_view member) const;
    // Same name, assembly and member layout.
    bool SameAs(const NrbfClass& other) const;

private:
    std::string m_assembly;
    std::string m_name;
    std::vector<Member> m_members;
};

} // namespace engine
