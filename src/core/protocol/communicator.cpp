/*
 * Routes the static calls to the single link stored in _current. Registering replaces the previous
 * link. The destructor clears _current only if it points at the link being destroyed.
 */
#include "core/protocol/communicator.h"

Communicator::~Communicator() {
    if (_current == this) {
        _current = nullptr;
    }
}

bool Communicator::send(const Bytes& frame) {
    if (_current == nullptr) {
        return false;
    }
    // The result only says a link exists; sendData's own result is not returned.
    _current->sendData(frame);
    return true;
}

void Communicator::hangUp() {
    if (_current != nullptr) {
        _current->disconnect();
    }
}

std::string Communicator::currentPeer() {
    return _current != nullptr ? _current->peer() : std::string();
}

void Communicator::registerLink(Communicator* link) {
    _current = link;
}
