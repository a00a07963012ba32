/*
 * Draws from weighted pools by first copying out the weights, so that the position or key drawn
 * from the copy fits the pool itself.
 */
#include "code/config/pools.h"

#include "code/core/random_ext.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

Value weights_of(ValueView pool, ValueView weight_field) {
    Value weights = Value::table(pool.length());
    for (const Value& entry : pool.items()) weights.push(entry[weight_field].number());
    return weights;
}

}  // namespace

double pool_weight(ValueView pool, ValueView weight_field) {
    return table::sum(weights_of(pool, weight_field));
}

Value draw_from_pool(ValueView pool, ValueView weight_field) {
    return pool[table::wrandom(weights_of(pool, weight_field))];
}

Value draw_key(ValueView pool, ValueView weight_field) {
    // Weights go in under the pool's own keys, so the result of the draw is already the answer.
    const Value weights = Value::table();
    for (const auto& [key, entry] : pool.pairs()) weights.set(key, entry[weight_field].number());
    return table::wrandom(weights);
}

}  // namespace sablecrest
