/*
 * Keeps one registered link at a time for the static calls; registering replaces the previous one.
 */
#include "core/communicator.h"

Communicator::~Communicator() {
    // Only the registered link clears the slot, so destroying an older link leaves a newer one
    // registered.
    if (_current == this) {
        _current = nullptr;
    }
}

bool Communicator::send(const Bytes& frame) {
    if (_current == nullptr) {
        return false;
    }
    _current->sendData(frame);
    return true;
}

void Communicator::hangUp() {
    if (_current != nullptr) {
        _current->disconnect();
    }
}

void Communicator::registerLink(Communicator* link) {
    _current = link;
}
