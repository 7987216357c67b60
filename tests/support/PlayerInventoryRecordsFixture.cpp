/*
 * Wires the inventory to its collaborators at construction, before a test can add records or call
 * startReference.
 */
#include "tests/support/PlayerInventoryRecordsFixture.h"

namespace test {

PlayerInventoryRecordsFixture::PlayerInventoryRecordsFixture()
    : tables([]<class T>(const char*) { return std::make_unique<FakeDatabaseTable<T>>(); }) {
    inventory.Wire(reference, timeManager, save);
}

PlayerInventoryRecordsFixture::~PlayerInventoryRecordsFixture() = default;

}  // namespace test
