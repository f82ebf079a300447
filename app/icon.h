/*
 * The icon data that the window's definition sets as its Icon.
 */
#pragma once
extern const char* const ProgramIcon[];
