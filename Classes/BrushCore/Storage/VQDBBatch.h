// Makes all that is written to the game's database during its life one transaction.
#pragma once

// For a step that changes several things, such as taking a stake and dealing: it waits for the disk once, and a crash
// keeps all of it or none. Batches nest, and the outermost commits.
class VQDBBatch {
public:
    VQDBBatch();
    ~VQDBBatch();
    VQDBBatch(const VQDBBatch&) = delete;
    VQDBBatch& operator=(const VQDBBatch&) = delete;
};
