/*
 * Finds the stored field behind a processor item number, searching the bass fields first, then the
 * surround fields.
 */
#include "core/store/panoramic_model.h"

namespace {

template <class Record, std::size_t N>
int* itemIn(Record& record, const std::array<RecordField<Record>, N>& fields, int number) {
    for (const auto& field : fields) {
        if (field.item == number) {
            return &(record.*field.member);
        }
    }
    return nullptr;
}

}  // namespace

int* PanoramicModel::item(int number) {
    // Numbers below 1 could match the fields whose item is 0. Item 29 and numbers past 35 give
    // null.
    if (number < firstItem) {
        return nullptr;
    }
    if (auto* value = itemIn(dBass, dBassFields, number)) {
        return value;
    }
    return itemIn(surround, surroundFields, number);
}

const int* PanoramicModel::item(int number) const {
    return const_cast<PanoramicModel*>(this)->item(number);
}
