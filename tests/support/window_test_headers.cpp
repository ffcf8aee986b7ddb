// Nothing of its own: the library exists for the headers every window test
// program takes precompiled from it.
