// The interface of objects that hold one player's state, all of which can be told to forget it.
#pragma once

// GL thread only.
class IGameSession {
public:
    IGameSession();
    virtual ~IGameSession();
    IGameSession(const IGameSession&) = delete;
    IGameSession& operator=(const IGameSession&) = delete;

    virtual void OnSessionCleared() = 0;

    // Calls OnSessionCleared() on every living object, oldest first.
    static void ClearUserSession();
};
