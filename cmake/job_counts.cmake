# How many compile and link jobs the machine's free memory holds. A sanitised test batch or link
# takes up to 2.5 GB and any other compile about 1 GB: sized by the thread count alone, a 16-thread
# machine with 24 GB ran out of memory and the kernel killed a compiler. Half of what is free goes to
# the heavy jobs (the "ravu_heavy" Ninja pool: test targets' compiles and every link), half to the
# rest, with 1 GB kept back.
#
#   ravu_job_counts(<threads> <free MB> <jobs var> <heavy var>)
#   cmake -DTHREADS=16 -DMEM_MB=8192 -P cmake/job_counts.cmake    prints "<jobs> <heavy>"
function(ravu_job_counts threads mem_mb out_jobs out_heavy)
  math(EXPR half "(${mem_mb} - 1024) / 2")
  if(half LESS 0)
    set(half 0)
  endif()
  math(EXPR heavy "${half} / 2560")
  math(EXPR light "${half} / 1024")
  if(heavy LESS 1)
    set(heavy 1)
  endif()
  math(EXPR jobs "${heavy} + ${light}")
  if(jobs GREATER threads)
    set(jobs ${threads})
  endif()
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  if(heavy GREATER jobs)
    set(heavy ${jobs})
  endif()
  set(${out_jobs} ${jobs} PARENT_SCOPE)
  set(${out_heavy} ${heavy} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED THREADS OR NOT DEFINED MEM_MB)
    message(FATAL_ERROR "usage: cmake -DTHREADS=N -DMEM_MB=M -P job_counts.cmake")
  endif()
  ravu_job_counts(${THREADS} ${MEM_MB} _jobs _heavy)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${_jobs} ${_heavy}")
endif()
