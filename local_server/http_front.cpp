/*
 * Opens the listener, gives the game server the URL with the port really obtained, and only then
 * starts serving.
 */
#include "local_server/http_front.h"

#include "local_server/front/listener.h"
#include "local_server/game_server.h"

namespace tavlin::server {

HttpFront::HttpFront(GameServer& server, int port)
    : listener_(std::make_unique<front::Listener>(server, port)) {
  url_ = QString("http://%1:%2").arg(front::kLoopback).arg(listener_->Port());
  server.SetBaseUrl(url_);
  listener_->Start();
}

// Defined here because unique_ptr needs the complete Listener to destroy it.
HttpFront::~HttpFront() = default;

}  // namespace tavlin::server
