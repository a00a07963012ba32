#include "code/core/tables.h"

namespace sablecrest {

Value record(Fields fields) {
    std::size_t present = 0;
    for (const Field& field : fields) present += !field.value.is_nothing();
    Value result = Value::table(0, present);
    assign(result, fields);
    return result;
}

Value list(Cells cells) {
    return list_of(cells);
}

Value set_of(Cells members) {
    Value result = Value::table(0, members.size());
    for (const ValueView member : members) result.set(member, 1);
    return result;
}

void assign(ValueView table, Fields fields) {
    for (const Field& field : fields) table.set(field.key, field.value);
}

Value with(ValueView base, Fields fields) {
    Value result = Value::copy_of(base, fields.size());
    assign(result, fields);
    return result;
}

Value when(bool present, ValueView value) {
    return present ? value : nothing;
}

}  // namespace sablecrest
