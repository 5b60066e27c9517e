#pragma once
#include <vector>

#include "engine/io/NrbfType.h"
#include "engine/io/NrbfValue.h"

namespace engine {

// The runtime's generic list (List<T>) of one element type.
class NrbfList {
public:
    explicit NrbfList(NrbfType elementType) : m_element(std::move(elementType)) {}

    const NrbfType& ElementType() const { return m_element; }
    // False (and logged) when the value does not fit the element type.
    bool Add(NrbfValue value);
    const std::vector<NrbfValue>& Items() const { return m_items; }
    size_t Size() const { return m_items.size(); }
    const NrbfValue& operator[](size_t i) const { return m_items[i]; }
    void Reserve(size_t n) { m_items.reserve(n); }

private:
    NrbfType m_element;
    std::vector<NrbfValue> m_items;
};

} // namespace engine
