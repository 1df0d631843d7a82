"""The NumPy ufuncs of the registered functions, under their registered names.

``boilerkit.ufuncs.h_tp`` is ``boilerkit.h_tp.ufunc``: NaN where an element
is refused, one thread, every keyword NumPy's. They are listed here so that
pickle (and with it dask.distributed) finds each ufunc by its name; boilerkit
fills this module when it is imported.
"""
