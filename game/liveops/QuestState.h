#pragma once

// Where the current quest stands: counting, its goal met in time (claimable), or out of time
// whatever its progress (only dismissable).
enum class QuestState { Running, Complete, TimeUp };
