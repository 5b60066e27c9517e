/*
 * Add checks each value against m_element before moving it in, so m_items holds accepted values
 * alone.
 */
#include "engine/io/NrbfList.h"

#include "engine/core/Log.h"

namespace engine {

bool NrbfList::Add(NrbfValue value) {
    if (!m_element.Accepts(value)) {
        Log::Error("Nrbf: a List<" + m_element.ClrName() + "> cannot hold a value of that type");
        return false;
    }
    m_items.push_back(std::move(value));
    return true;
}

} // namespace engine
