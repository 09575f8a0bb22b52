// What turns an HTTP response into a call of the requester's callback, one kind for each kind of request.
#pragma once

#include <string>

#include "Classes/Network/VQGameNetwork.h"
#include "engine/platform/HttpClient.h"

// Opens the envelope. Only the body decides on success, never the status code.
struct VQJsonResponseCallback {
    void operator()(const engine::HttpResponse& response) const;

    VQGameNetwork::JsonCallback callback;
};

struct VQPlainResponseCallback {
    void operator()(const engine::HttpResponse& response) const;

    VQGameNetwork::JsonCallback callback;
};

struct VQTextResponseCallback {
    void operator()(const engine::HttpResponse& response) const;

    VQGameNetwork::TextCallback callback;
};

// Saves the body in the writable folder.
struct VQImageCallback {
    void operator()(const engine::HttpResponse& response) const;

    VQGameNetwork::ImageCallback callback;
    std::string fileName;
    std::string tag;
};
